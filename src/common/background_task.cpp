#include "common/background_task.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nelmo {

namespace {

class BackgroundPool : public QThreadPool {
public:
    BackgroundPool() {
        setStackSize(kBackgroundStackBytes);
#ifdef __GLIBC__
        // The threads made from now on allocate from the heap arenas that exist already instead of each
        // from one of its own. Memory one task frees is then reused by the next whatever thread runs it,
        // and can be handed back; arenas of their own each kept megabytes of a large set-up resident.
        ::mallopt(M_ARENA_MAX, 1);
#endif
    }
};

} // namespace

QThreadPool& backgroundPool() {
    static BackgroundPool pool;
    return pool;
}

} // namespace nelmo

#include "common/background_task.h"

#include "common/heap_trim.h"

namespace nelmo {

namespace {

class BackgroundPool : public QThreadPool {
public:
    BackgroundPool() {
        setStackSize(kBackgroundStackBytes);
        shareHeapArenas();
    }
};

} // namespace

QThreadPool& backgroundPool() {
    static BackgroundPool pool;
    return pool;
}

} // namespace nelmo

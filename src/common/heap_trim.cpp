/*
 * Gives freed heap memory back and limits arenas through glibc's malloc controls; with another C
 * library both functions are empty.
 */
#include "common/heap_trim.h"

#include "common/background_task.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nelmo {

void releaseFreeHeap() {
#ifdef __GLIBC__
    startInBackground([] { ::malloc_trim(0); });
#endif
}

void shareHeapArenas() {
#ifdef __GLIBC__
    ::mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace nelmo

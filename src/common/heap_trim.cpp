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

} // namespace nelmo

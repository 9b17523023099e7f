#include "common/background_task.h"

#include "common/heap_trim.h"

#include <QThread>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace nelmo {

namespace {

class BackgroundPool : public QThreadPool {
public:
    BackgroundPool() {
        setStackSize(kBackgroundStackBytes);
        setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        shareHeapArenas();
    }
};

} // namespace

QThreadPool& backgroundPool() {
    static BackgroundPool pool;
    return pool;
}

void enterBackgroundThread() {
    thread_local bool entered = false;
    if (entered) {
        return;
    }
    entered = true;
    // Relative to the process's main thread rather than to this one: a pool thread started from a
    // worker inherits that worker's lowered value.
    const int processNice = ::getpriority(PRIO_PROCESS, ::id_t(::getpid()));
    ::setpriority(PRIO_PROCESS, ::id_t(::gettid()), std::min(processNice + kBackgroundNiceIncrement, 19));
}

void startInBackground(std::function<void()> work) {
    backgroundPool().start([work = std::move(work)] {
        enterBackgroundThread();
        work();
    });
}

} // namespace nelmo

#include "common/background_task.h"

namespace nelmo {

namespace {

class BackgroundPool : public QThreadPool {
public:
    BackgroundPool() { setStackSize(kBackgroundStackBytes); }
};

} // namespace

QThreadPool& backgroundPool() {
    static BackgroundPool pool;
    return pool;
}

} // namespace nelmo

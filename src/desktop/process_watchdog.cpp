/*
 * Sleeps on a detached thread, then calls _exit, which skips exit handlers and static destructors.
 */
#include "desktop/process_watchdog.h"

#include <thread>
#include <unistd.h>

namespace nelmo {

void armProcessWatchdog(std::chrono::milliseconds delay) {
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        ::_exit(0);
    }).detach();
}

} // namespace nelmo

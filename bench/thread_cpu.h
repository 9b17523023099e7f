#pragma once

// The processor time of the calling thread: the work it did, without the time it waited for a processor.

#include <ctime>

namespace nelmo::bench {

inline double threadCpuMs() {
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

} // namespace nelmo::bench

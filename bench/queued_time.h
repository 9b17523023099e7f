#pragma once

// The time the calling thread has spent ready to run but waiting for a processor, as the scheduler
// counts it: on a shared machine, the part of a stall that was the load and not the thread's own work.

#include <QtGlobal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace nelmo::bench {

class QueuedTime {
public:
    QueuedTime()
        : m_fd(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~QueuedTime() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    QueuedTime(const QueuedTime&) = delete;
    QueuedTime& operator=(const QueuedTime&) = delete;

    // In nanoseconds; 0 when the kernel keeps no such count.
    qint64 nsecs() const {
        char text[96] = {};
        if (m_fd < 0 || ::pread(m_fd, text, sizeof text - 1, 0) <= 0) {
            return 0;
        }
        // "<on the processor> <waiting for one> <time slices>"
        long long running = 0;
        long long waiting = 0;
        return std::sscanf(text, "%lld %lld", &running, &waiting) == 2 ? waiting : 0;
    }

private:
    int m_fd;
};

} // namespace nelmo::bench

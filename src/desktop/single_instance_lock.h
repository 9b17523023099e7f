#pragma once

// One instance per user: an exclusive lock on a file of the home folder, held as long as the object
// lives (in the application, the whole run; the system drops it when the process ends, even by a crash).

#include <QString>

namespace nelmo {

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Creates the file when missing and takes the lock without waiting: false when another process
    // holds it or the file cannot be opened. The descriptor is not inherited by child processes, so a
    // core left running by a crashed instance never keeps the next start out.
    bool acquire(const QString& path);
    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace nelmo

/*
 * Takes a non-blocking flock and keeps the descriptor, whose closing releases it; acquiring again
 * while held returns true at once.
 */
#include "desktop/single_instance_lock.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nelmo {

SingleInstanceLock::~SingleInstanceLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool SingleInstanceLock::acquire(const QString& path) {
    if (m_fd >= 0) {
        return true;
    }
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // On failure m_fd stays -1, so acquire can be tried again.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

} // namespace nelmo

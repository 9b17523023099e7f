/*
 * Asks the kernel for the credentials of a socket's peer and passes on the process id only when
 * the call succeeds, fills the whole structure and gives a positive pid.
 */
#include "core/service/peer_credentials.h"

#include <sys/socket.h>

namespace nelmo {

std::optional<qint64> peerProcessId(qintptr socketDescriptor) {
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials) || credentials.pid <= 0) {
        return std::nullopt;
    }
    return qint64(credentials.pid);
}

} // namespace nelmo

#pragma once

#include <QtGlobal>
#include <optional>

namespace nelmo {

// The process id of the peer of a connected unix-domain socket, as the kernel recorded it when the peer
// connected (SO_PEERCRED); none when the descriptor gives no credentials.
std::optional<qint64> peerProcessId(qintptr socketDescriptor);

} // namespace nelmo

#pragma once

// Addresses that the panel supplies (a download, a payment page) are opened with the desktop's handler
// only when they are web pages: an "http" or "https" URL with a host. Any other scheme (file:, smb:,
// a custom handler) from a compromised or misconfigured panel is refused.

#include <QString>

namespace nelmo {

// True when the address was handed to the desktop; otherwise a warning naming only its scheme.
bool openWebLink(const QString& address);

} // namespace nelmo

#pragma once

#include <QString>

namespace nelmo {

// A fresh socket path "<private folder>/NelmoSocket_<0..9999>.sock". The folder is created owner-only
// (0700) under $XDG_RUNTIME_DIR, or under /tmp when that is not usable, so no other user can reach,
// replace or pre-create the socket. Throws CoreLinkError when no folder can be created.
QString makeUnixSocketPath();

// The application's socket path, made once per process on first use.
QString unixSocketPath();

} // namespace nelmo

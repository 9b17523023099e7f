/*
 * Chooses a base folder, creates a uniquely named private folder in it and builds a socket path
 * inside that folder. The socket itself is not created here, and the folder is not removed here
 * either.
 */
#include "core/service/unix_socket_path.h"

#include "core/core_errors.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace nelmo {

namespace {

QByteArray privateFolderBase() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QFileInfo info(QString::fromLocal8Bit(runtime));
        if (info.isDir() && info.isWritable()) {
            return runtime;
        }
    }
    return QByteArrayLiteral("/tmp");
}

} // namespace

// mkdtemp overwrites the six X characters inside `folder` itself, so the returned path has to be
// built from `folder` after the call.
QString makeUnixSocketPath() {
    QByteArray folder = privateFolderBase() + "/nelmo-XXXXXX";
    // mkdtemp creates the folder with mode 0700 under a name nobody could have taken before.
    if (!mkdtemp(folder.data())) {
        throw CoreLinkError(
            QStringLiteral("Cannot create the private socket folder %1: %2")
                .arg(QString::fromLocal8Bit(folder), QString::fromLocal8Bit(std::strerror(errno))));
    }
    return QString::fromLocal8Bit(folder) + QStringLiteral("/NelmoSocket_") +
           QString::number(QRandomGenerator::global()->bounded(10000)) + QStringLiteral(".sock");
}

// If creating the path throws, the static stays uninitialised and the next call tries again.
QString unixSocketPath() {
    static const QString path = makeUnixSocketPath();
    return path;
}

} // namespace nelmo

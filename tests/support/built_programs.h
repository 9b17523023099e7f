#pragma once

// Whether the programs that tests start have been built; every binary lands in the tests' own folder.

#include <QCoreApplication>
#include <QFileInfo>

namespace nelmo::test {

// The stand-in core as NelmoCore, where the controller starts its core from.
inline bool standinCoreBuilt() {
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/NelmoCore")).isExecutable();
}

// The application as well, which starts the core beside itself.
inline bool programAndStandinCoreBuilt() {
    return standinCoreBuilt() && QFileInfo(QStringLiteral(NELMO_BIN_DIR "/nelmo")).isExecutable();
}

} // namespace nelmo::test

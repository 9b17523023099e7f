#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace nelmo::test {

// The whole content of a file, or "<missing>" when it cannot be read (never equal to real content
// in a comparison by mistake).
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace nelmo::test

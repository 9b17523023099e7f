#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace nelmo::bench {

// The resident memory of a process in KiB, as /proc reports it; 0 when it cannot be read. `process` is
// a process id, or "self" for this one.
inline qint64 residentKiB(const QString& process = QStringLiteral("self")) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

inline double residentMiB(const QString& process = QStringLiteral("self")) {
    return double(residentKiB(process)) / 1024;
}

} // namespace nelmo::bench

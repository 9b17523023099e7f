#pragma once

// Reading the stand-in core's record file (NELMO_STANDIN_RECORD): one JSON value per line, the requests
// as received plus the core's own notes.

#include "common/json.h"

#include <QFile>
#include <QList>
#include <QStringList>

namespace nelmo::test {

// Every whole line of the record, in order; none while the file does not exist. A line the core is still
// writing, without its line break yet, is left for a later read.
inline QList<json::value> recordedLines(const QString& path) {
    QFile file(path);
    QList<json::value> out;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray written = file.readAll();
        for (const QByteArray& line : written.left(written.lastIndexOf('\n') + 1).split('\n')) {
            if (!line.trimmed().isEmpty()) {
                out.append(parseJson(line));
            }
        }
    }
    return out;
}

// The requests the core received, in order (the notes left out).
inline QList<json::object> recordedRequests(const QString& path) {
    QList<json::object> out;
    for (const json::value& line : recordedLines(path)) {
        if (line.is_object() && line.as_object().contains("method")) {
            out << line.as_object();
        }
    }
    return out;
}

// The method names of the requests the core received, in order.
inline QStringList recordedMethods(const QString& path) {
    QStringList out;
    for (const json::object& request : recordedRequests(path)) {
        const json::value& method = request.at("method");
        out << (method.is_string() ? toQString(method.get_string()) : QString());
    }
    return out;
}

} // namespace nelmo::test

/*
 * Appends each line to one file and flushes it, and quietly does nothing when no path was given or
 * the file could not be opened, so callers need no check of their own.
 */
#include "recorder.h"

namespace nelmo::standin {

Recorder::Recorder(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning("stand-in core: cannot open the record file %s", qPrintable(path));
    }
}

void Recorder::received(const QByteArray& line) {
    write(line);
}

// Wraps the value in an object with that single key.
void Recorder::note(std::string_view key, const json::value& value) {
    json::object entry;
    entry.emplace(key, value);
    write(serializeJson(entry));
}

void Recorder::write(const QByteArray& line) {
    if (!m_file.isOpen()) {
        return;
    }
    m_file.write(line);
    m_file.write("\n", 1);
    m_file.flush();
}

} // namespace nelmo::standin

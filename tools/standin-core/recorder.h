#pragma once

// The record file of a run (NELMO_STANDIN_RECORD): every received line as it came, and notes such as
// signals and unexpected methods as JSON lines, flushed at once so that tests can read it while the
// program runs.

#include "common/json.h"

#include <QFile>

namespace nelmo::standin {

class Recorder {
public:
    explicit Recorder(const QString& path);

    bool isOn() const { return m_file.isOpen(); }
    void received(const QByteArray& line);
    void note(std::string_view key, const json::value& value);

private:
    void write(const QByteArray& line);

    QFile m_file;
};

} // namespace nelmo::standin

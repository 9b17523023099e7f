#pragma once

// The one way the application writes a log line: "[APP] " and the text on standard output and, once
// the application controller has attached, also into the in-app log list. Token values in it are
// redacted (redactTokens).

#include "enum/enums.h"

#include <QString>
#include <functional>

namespace nelmo {

class CommonPrint {
public:
    // Receives the whole line ("[APP] " included) with its level.
    using LogSink = std::function<void(const QString& line, LogLevel logLevel)>;

    void log(const QString& text, LogLevel logLevel = LogLevel::info);

    // Called by the controller at the very end of attaching with the function that appends to the
    // in-app log list; until then lines reach standard output only. An empty sink detaches again.
    void attach(LogSink sink);
    bool isAttached() const { return bool(m_sink); }

private:
    LogSink m_sink;
};

// The process-wide printer.
CommonPrint& commonPrint();

} // namespace nelmo

#pragma once

// One log line, of the core (a pushed log event) or of the application itself.

#include "common/record.h"

namespace nelmo {

struct Log {
    LogLevel logLevel = LogLevel::info;
    QString payload;
    // Local time of 19 characters, "2024-05-01 08:30:00".
    QString dateTime;

    // A line of the application itself, stamped now.
    static Log app(const QString& text, LogLevel level = LogLevel::info);

    // The core's keys; the read line is stamped with the time of reading, whatever the event says.
    static Log fromJson(const json::value& value);

    bool operator==(const Log&) const = default;
    static constexpr auto describe() {
        // The event's own time is never read, so a core that sends it as a number or an object costs
        // nothing of the rest of the line.
        return record<Log>(
            "Log", field("logLevel", &Log::logLevel).key("LogLevel"),
            field("payload", &Log::payload).key("Payload"),
            field("dateTime", &Log::dateTime).readWith([](const json::value&) { return QString(); }));
    }
};

} // namespace nelmo

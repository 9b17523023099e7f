#pragma once

#include "common/common_print.h"
#include "models/log.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace nelmo::test {

// Collects what the application logs while it lives.
struct LogCapture {
    QList<Log> logs;
    LogCapture() {
        commonPrint().attach(
            [this](const QString& line, LogLevel level) { logs.append(Log::app(line, level)); });
    }
    ~LogCapture() { commonPrint().attach({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The payloads in order, of one level only when given.
    QStringList lines(std::optional<LogLevel> level = {}) const {
        QStringList payloads;
        for (const Log& log : logs) {
            if (!level || log.logLevel == *level) {
                payloads.append(log.payload);
            }
        }
        return payloads;
    }
};

} // namespace nelmo::test

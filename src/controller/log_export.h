#pragma once

// Export of the in-app log list to a file the user chooses: one line per entry, oldest first.

#include "common/date_time.h"
#include "models/log.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace nelmo {

class Picker;

// "Log(logLevel: LogLevel.info, payload: <payload>, dateTime: <time>)" per entry, joined by "\n" with no
// line break after the last.
QString encodeLogs(const QList<Log>& logs);
// The same on a background worker.
QCoro::Task<QString> encodeLogsTask(QList<Log> logs);

// The suggested file name: "NELMO_<yyyy-MM-dd>.log" of the local date.
QString logFileName(const DateTime& now);

// Encodes the logs, stages them in a new private file (owner only, created exclusively) in the
// application's private temporary folder and lets the user save it; true when saved, false when the
// user cancelled. The staged file is gone afterwards either way.
QCoro::Task<bool> exportLogs(QList<Log> logs, Picker& picker);

} // namespace nelmo

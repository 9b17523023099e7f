#pragma once

// The controller's writes of what a run of the core leaves behind: run time, traffic and logs.

#include "models/log.h"
#include "models/traffic.h"

#include <QList>
#include <optional>

namespace nelmo {

class RunRecordsAccess {
public:
    virtual ~RunRecordsAccess() = default;

    // A profile switch: no delay results, and logs and requests start again, keeping at most 500.
    virtual void resetRunRecords() = 0;
    virtual void setRunTime(std::optional<qint64> milliseconds) = 0;
    virtual void addTraffic(const Traffic& traffic) = 0;
    // Drops the traffic samples of the last run.
    virtual void clearTraffics() = 0;
    virtual void setTotalTraffic(const Traffic& traffic) = 0;
    // The in-app log list, oldest first.
    virtual QList<Log> logs() const = 0;
    // Appends to the current list without a change of the state (the oldest entry goes when it is
    // full): screens pick the line up with the list's next change.
    virtual void addLogInPlace(const Log& log) = 0;
};

} // namespace nelmo

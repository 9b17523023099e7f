#pragma once

// What the monitoring screens ask of the application besides reading the state: saving the log list
// to a file. The controller implements it; tests give a fake.

#include <QCoroTask>

namespace nelmo {

class MonitorActions {
public:
    virtual ~MonitorActions() = default;

    // Lets the user save the log list to a file: true when saved, false when the user cancelled; fails
    // when it cannot be written.
    virtual QCoro::Task<bool> exportLogs() = 0;
};

} // namespace nelmo

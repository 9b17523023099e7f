#pragma once

// The records of a run as the controller writes them, held in plain fields a test sets and reads.

#include "controller/run_records_access.h"

namespace nelmo::test {

class FakeRunRecordsAccess : public RunRecordsAccess {
public:
    int runRecordResets = 0;
    std::optional<qint64> runTime;
    QList<Traffic> traffics;
    Traffic totalTraffic;
    QList<Log> logList;

    void resetRunRecords() override { ++runRecordResets; }
    void setRunTime(std::optional<qint64> value) override { runTime = value; }
    void addTraffic(const Traffic& value) override { traffics.append(value); }
    void clearTraffics() override { traffics.clear(); }
    void setTotalTraffic(const Traffic& value) override { totalTraffic = value; }
    QList<Log> logs() const override { return logList; }
    void addLogInPlace(const Log& log) override { logList.append(log); }
};

} // namespace nelmo::test

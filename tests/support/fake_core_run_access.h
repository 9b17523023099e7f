#pragma once

// The core's life and the start sequence as the controller sees them, held in plain fields a test sets
// and reads.

#include "controller/core_run_access.h"

#include <QList>

namespace nelmo::test {

class FakeCoreRunAccess : public CoreRunAccess {
public:
    QList<CoreStatus> statuses;
    bool realTun = false;
    bool start = false;
    bool init = true;
    int checkIpNum = 0;
    NetworkDetectionState detection;
    // Every value the local address was set to, in order.
    QList<std::optional<QString>> localIps;

    void setCoreStatus(CoreStatus status) override { statuses.append(status); }
    bool realTunEnable() const override { return realTun; }
    void setRealTunEnable(bool enable) override { realTun = enable; }
    bool isStart() const override { return start; }
    int version() const override { return 0; }
    bool isInit() const override { return init; }
    void setInit() override { init = true; }
    void addCheckIp() override { ++checkIpNum; }
    NetworkDetectionState networkDetection() const override { return detection; }
    void setLocalIp(const std::optional<QString>& address) override { localIps.append(address); }
};

} // namespace nelmo::test

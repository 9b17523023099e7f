#pragma once

// The controller's reads and writes of the core's life and of the start sequence: the core's status
// and TUN, whether the start has finished, and the connectivity marks (the public-IP check and the
// machine's own address).

#include "enum/enums.h"
#include "models/core_facing_state.h"

#include <QString>
#include <optional>

namespace nelmo {

class CoreRunAccess {
public:
    virtual ~CoreRunAccess() = default;

    virtual void setCoreStatus(CoreStatus status) = 0;
    virtual bool realTunEnable() const = 0;
    virtual void setRealTunEnable(bool enable) = 0;
    virtual bool isStart() const = 0;
    virtual int version() const = 0;
    // Whether the start sequence has finished.
    virtual bool isInit() const = 0;
    // Marks the end of the start sequence.
    virtual void setInit() = 0;
    // Asks for a new public-IP check.
    virtual void addCheckIp() = 0;
    // The public-IP check: the known address and whether a check is running.
    virtual NetworkDetectionState networkDetection() const = 0;
    // The machine's own address; none while it is being looked up.
    virtual void setLocalIp(const std::optional<QString>& address) = 0;
};

} // namespace nelmo

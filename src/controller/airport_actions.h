#pragma once

// What the airport's home and account screens ask of the application besides reading the state:
// starting and stopping the proxy, the outbound mode, and going to another page. The controller
// implements it; tests give a fake.

#include "enum/enums.h"

#include <QCoroTask>

namespace nelmo {

class AirportActions {
public:
    virtual ~AirportActions() = default;

    // Starts or stops the proxy; `isInit` while the start sequence runs (see AppController::updateStatus).
    virtual QCoro::Task<void> updateStatus(bool isStart, bool isInit) = 0;
    virtual void changeMode(Mode mode) = 0;
    virtual void toPage(PageLabel label) = 0;
};

} // namespace nelmo

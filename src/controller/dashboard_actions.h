#pragma once

// What the dashboard asks of the application besides the settings it writes to the state: the
// outbound mode. The controller implements it; tests give a fake.

#include "enum/enums.h"

namespace nelmo {

class DashboardActions {
public:
    virtual ~DashboardActions() = default;

    virtual void changeMode(Mode mode) = 0;
};

} // namespace nelmo

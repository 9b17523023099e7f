#pragma once

// What the window's frame asks of the application: going to another page, a close or back request
// and the size of its view. The controller implements it; tests give a fake.

#include "enum/enums.h"
#include "models/app_state.h"

#include <QCoroTask>

namespace nelmo {

class ShellActions {
public:
    virtual ~ShellActions() = default;

    virtual void toPage(PageLabel label) = 0;
    // A close or back request at the top level (see AppController::handleBackOrExit).
    virtual QCoro::Task<void> handleBackOrExit() = 0;
    // Records the view size after the next frame.
    virtual void updateViewSize(Size size) = 0;
};

} // namespace nelmo

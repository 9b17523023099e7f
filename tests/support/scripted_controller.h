#pragma once

// The application controller over a scripted core link, attached to a state access that the test holds:
// what the controller's tests act on. Made anew for each test function after the state it is given, and
// ended before it, since the controller keeps a reference to it. Replies may be scripted at any time
// before the action that needs them: nothing reaches the link while the world is made.

#include "controller/app_controller.h"
#include "core/controller/core_controller.h"
#include "support/scripted_core_link.h"
#include "support/wait.h"

namespace nelmo::test {

struct ScriptedController {
    explicit ScriptedController(StateAccess& state) { await(controller.attach(nullptr, state)); }
    ScriptedController(const ScriptedController&) = delete;
    ScriptedController& operator=(const ScriptedController&) = delete;

    ScriptedCoreLink link;
    CoreController core{link};
    AppController controller{core};
};

} // namespace nelmo::test

#pragma once

// What a controller test acts on: the application controller over a scripted core link, attached to the
// pieces of the state that the test holds, with a fake interface answering its dialogs. The global state the
// controller reads (its interface, start marks, last set-up and update loop) starts afresh with the
// world; that and the render, picker and log printer a test installs are left clean when it goes, so no
// test function sees what an earlier one left. Made anew for each test function after the state it is
// given and ended before it, since the controller keeps a reference to it. Replies may be scripted at
// any time before the action that needs them: nothing reaches the link while the world is made.

#include "controller/app_controller.h"
#include "core/controller/core_controller.h"
#include "support/fake_interface_bridge.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"

#include <memory>

namespace nelmo::test {

class ControllerWorld {
public:
    enum class Clock { real, virtualTime };

    explicit ControllerWorld(ControllerState state, Clock clock = Clock::real);
    ~ControllerWorld();
    ControllerWorld(const ControllerWorld&) = delete;
    ControllerWorld& operator=(const ControllerWorld&) = delete;

    // Moved by the test with Clock::virtualTime, none with the real clock. First, so that the
    // controller's timers start on it and are gone before it.
    const std::unique_ptr<VirtualTime> time;
    FakeInterfaceBridge bridge;
    ScriptedCoreLink link;
    CoreController core{link};
    AppController controller{core};
};

} // namespace nelmo::test

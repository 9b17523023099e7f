#include "support/controller_world.h"

#include "common/common_print.h"
#include "controller/global_state.h"
#include "desktop/picker.h"
#include "desktop/render.h"
#include "support/wait.h"

namespace nelmo::test {
namespace {

// The global state as a fresh start has it, the update loop stopped; what start-up sets once for the
// process (package information, accent colour) stays.
void resetGlobalState(InterfaceBridge* bridge) {
    GlobalState& state = globalState();
    state.stopUpdateTasks();
    state.interfaceBridge = bridge;
    state.needInitStatus = true;
    state.startTime.reset();
    state.lastSetupState.reset();
}

} // namespace

ControllerWorld::ControllerWorld(ControllerState state, Clock clock)
    : time(clock == Clock::virtualTime ? std::make_unique<VirtualTime>() : nullptr) {
    resetGlobalState(&bridge);
    await(controller.attach(nullptr, state));
}

ControllerWorld::~ControllerWorld() {
    resetGlobalState(nullptr);
    installRender(nullptr);
    installPicker(nullptr);
    commonPrint().attach({});
}

} // namespace nelmo::test

// CoreControllerExt: the core's life, through CoreLifecycle, with the controller as its host.

#include "common/completer.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"

namespace nelmo {

QCoro::Task<void> AppController::connectCore() {
    auto connecting = m_lifecycle.connectCore();
    co_await connecting;
}

QCoro::Task<void> AppController::initCore() {
    auto initialising = m_lifecycle.initCore();
    co_await initialising;
}

// Passes no fromSetup, so it stays false: the lifecycle waits for setupIdle before stopping the
// core, and the task ends after the new set-up. Awaiting this from inside a set-up would make that
// set-up wait for itself.
QCoro::Task<void> AppController::restartCore(bool start) {
    auto restarting = m_lifecycle.restartCore(start);
    co_await restarting;
}

QCoro::Task<bool> AppController::tryStartCore() {
    auto starting = m_lifecycle.tryStartCore();
    co_return co_await starting;
}

void AppController::setCoreStatus(CoreStatus status) {
    coreRunAccess().setCoreStatus(status);
}

bool AppController::realTunEnable() const {
    return coreRunAccess().realTunEnable();
}

void AppController::setRealTunEnable(bool enable) {
    coreRunAccess().setRealTunEnable(enable);
}

// Edits a copy of the whole patch so the other TUN fields survive, and writes nothing back when
// the switch is already off.
void AppController::turnTunSwitchOff() {
    ClashConfig patch = settingsAccess().patchClashConfig();
    if (patch.tun.enable) {
        patch.tun.enable = false;
        settingsAccess().setPatchClashConfig(patch);
    }
}

int AppController::version() const {
    return coreRunAccess().version();
}

QCoro::Task<void> AppController::startWithInit() {
    auto starting = updateStatus(true, true);
    co_await starting;
}

QCoro::Task<void> AppController::applyProfileForced() {
    auto applying = applyProfile(true);
    co_await applying;
}

QCoro::Task<void> AppController::setupIdle() {
    auto settled = m_setups.idle();
    co_await settled;
}

// Without an authorizer the answer is error rather than none, because none would let
// CoreLifecycle::requestAdmin go on and record TUN as enabled; on error it records false and turns
// the switch off.
QCoro::Task<AuthorizeCode> AppController::authorizeCore() {
    if (!m_authorizer) {
        co_return AuthorizeCode::error;
    }
    auto asking = m_authorizer->authorizeCore();
    co_return co_await asking;
}

} // namespace nelmo

#pragma once

// Connecting, initialising, restarting and authorising the core: the core lifecycle operations of the
// application controller. What they read and change of the application's state, and the set-up
// operations they lead to, come through CoreLifecycleHost, which the controller implements.

#include "desktop/core_authorizer.h"
#include "models/result.h"

#include <QCoroTask>
#include <chrono>

namespace nelmo {

class CoreController;

class CoreLifecycleHost {
public:
    virtual ~CoreLifecycleHost() = default;
    virtual void setCoreStatus(CoreStatus status) = 0;
    // Whether TUN really is on: the value the core is given in place of the user's switch.
    virtual bool realTunEnable() const = 0;
    virtual void setRealTunEnable(bool enable) = 0;
    // The user's TUN switch turned off, every other TUN field kept: a refused grant leaves TUN off, and
    // every switch that shows TUN must say so.
    virtual void turnTunSwitchOff() = 0;
    virtual bool isStart() const = 0;
    // The platform's version number handed to the core at initialisation.
    virtual int version() const = 0;
    // A status message, shown while the controller's view exists.
    virtual void showNotifier(const QString& text) = 0;
    virtual QCoro::Task<void> updateGroups() = 0;
    // Starting the proxy during initialisation: a forced set-up whose request starts the update loop.
    virtual QCoro::Task<void> startWithInit() = 0;
    // A forced set-up of the current profile.
    virtual QCoro::Task<void> applyProfileForced() = 0;
    // Completes once no set-up runs or waits.
    virtual QCoro::Task<void> setupIdle() = 0;
};

class CoreLifecycle {
public:
    // The least time connecting takes, so that the connecting state is seen.
    static constexpr std::chrono::milliseconds kMinConnectTime{300};

    // All three must outlive the lifecycle.
    CoreLifecycle(CoreController& core, CoreLifecycleHost& host, CoreAuthorizer& authorizer)
        : m_core(core)
        , m_host(host)
        , m_authorizer(authorizer) {}

    // Starts the core and waits for it to connect (at least kMinConnectTime). A failure text of the link
    // is shown and leaves the status disconnected.
    QCoro::Task<void> connectCore();
    // Initialises the core, or refreshes the groups when it already is.
    QCoro::Task<void> initCore();
    // Stops and starts the core again, then sets it up (and starts the proxy when asked or when it ran).
    // A restart from outside a set-up first waits for the running set-up; one asked for by the set-up
    // itself (`fromSetup`) queues its set-up behind it instead of waiting for it.
    QCoro::Task<void> restartCore(bool start = false, bool fromSetup = false);
    // False when the core is connected; otherwise restarts it with a start and gives true.
    QCoro::Task<bool> tryStartCore();
    // The TUN state to use, after asking for the core's rights when TUN is being switched on. An error
    // result (empty message) means the core was restarted with its new rights and set up again.
    QCoro::Task<Result<bool>> requestAdmin(bool enable, bool fromSetup = false);

private:
    CoreController& m_core;
    CoreLifecycleHost& m_host;
    CoreAuthorizer& m_authorizer;
};

} // namespace nelmo

#pragma once

// Lets any part of the application send the interface back to the sign-in page: the sign-in gate
// registers its hook while it lives, and whoever ends the session calls requireLogin.

#include <functional>
#include <memory>

namespace nelmo {

class AirportAuthBridge {
public:
    using Hook = std::shared_ptr<const std::function<void()>>;

    // The process-wide bridge.
    static AirportAuthBridge& instance();

    // Replaces the registered hook.
    void setHook(Hook hook) { m_hook = std::move(hook); }
    // Removes the registered hook only when it is this one, so a gate that goes away never removes the
    // hook of a newer gate.
    void unregister(const Hook& hook) {
        if (m_hook == hook) {
            m_hook.reset();
        }
    }
    // Calls the registered hook; nothing without one.
    void requireLogin() const {
        if (const Hook hook = m_hook; hook && *hook) {
            (*hook)();
        }
    }

private:
    Hook m_hook;
};

} // namespace nelmo

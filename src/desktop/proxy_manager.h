#pragma once

// Keeps the desktop's proxy settings in step with the derived proxy state: pointed at the core while
// it runs with the setting on, the user's own settings otherwise (and so once at start-up, before the
// core runs, which puts back what a crashed run left pointing at its port).

#include "desktop/system_proxy.h"
#include "models/core_facing_state.h"

#include <optional>

namespace nelmo {

class ProxyManager {
public:
    explicit ProxyManager(SystemProxy& systemProxy)
        : m_systemProxy(systemProxy) {}

    // Called with every state the container reports, the current one first; an equal state does nothing.
    void onProxyState(const ProxyState& state);

private:
    QCoro::Task<void> apply(ProxyState state);

    SystemProxy& m_systemProxy;
    std::optional<ProxyState> m_last;
};

} // namespace nelmo

#include "desktop/proxy_manager.h"

namespace nelmo {

void ProxyManager::onProxyState(const ProxyState& state) {
    if (m_last == state) {
        return;
    }
    m_last = state;
    apply(state);
}

QCoro::Task<void> ProxyManager::apply(ProxyState state) {
    // The batch reports its own failures; nothing here waits on it or acts on the result.
    if (state.isStart && state.systemProxy) {
        auto writing = m_systemProxy.turnOn({.port = state.port, .bypass = state.bassDomain});
        co_await writing;
    } else {
        auto writing = m_systemProxy.turnOff(state.port);
        co_await writing;
    }
}

} // namespace nelmo

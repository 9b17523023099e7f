#pragma once

// The runtime and configuration state with every derived value over them, for tests and benchmarks.

#include "state/derived_state.h"

namespace nelmo::test {

struct DerivedWorld {
    RuntimeState runtime{CheckIp{}};
    ConfigState config;
    Notifier<QList<Profile>> profiles{QStringLiteral("profilesProvider"), [] { return QList<Profile>(); }};
    DerivedState derived{runtime, config, profiles};
    ProxiesViewState& proxies = derived.proxies;
    NavigationLayoutState& navigation = derived.navigation;
    CoreFacingProviders& core = derived.core;

    void setMode(Mode mode) {
        config.patchClashConfigProvider.update([mode](ClashConfig c) -> std::optional<ClashConfig> {
            c.mode = mode;
            return c;
        });
    }
};

// Counts the notifications of a provider while alive.
template <class T>
struct Count {
    explicit Count(Provider<T>& provider)
        : subscription(provider.listen([this](const T&) { ++calls; })) {}
    int calls = 0;
    Subscription subscription;
};

} // namespace nelmo::test

#pragma once

// The set-up inputs of a profile, computed asynchronously (the added rules come from the database), the
// current profile's last set-up inputs, and the script lookup they use.

#include "models/core_facing_state.h"
#include "state/async_notifier.h"
#include "state/proxies_view_state.h"

namespace nelmo {

// What the set-up inputs read outside the runtime and configuration state.
struct SetupSources {
    Provider<AsyncValue<QList<Script>>>& scripts;
    // The watched added-rule query of a profile: any delivery computes the profile's inputs again.
    std::function<Provider<AsyncValue<QList<Rule>>>&(qint64 profileId)> addedRuleStream;
    // One-shot: the global rules and the profile's added rules minus its disabled ones, in order.
    std::function<QCoro::Task<QList<Rule>>(qint64 profileId)> allAddedRules;
};

class SetupStateProviders {
public:
    SetupStateProviders(ConfigState& config, ProxiesViewState& proxies, SetupSources sources);

    Family<std::optional<qint64>, AsyncNotifier<std::optional<Script>>> scriptProvider;
    Family<std::optional<qint64>, AsyncNotifier<SetupState>> setupStateProvider;
    Derived<std::optional<SetupState>> currentSetupStateProvider;

private:
    SetupSources m_sources;
};

} // namespace nelmo

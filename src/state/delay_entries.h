#pragma once

// One notifier per (test URL, proxy name) of the delay map, made when first asked for, so that a new
// delay wakes only the cards that show it. Watching the whole map from every card would make each of
// thousands of delay events recompute thousands of cards. The owner of the map passes its changes on.

#include "models/app_state.h"
#include "state/notifier.h"

#include <map>
#include <memory>

namespace nelmo {

class DelayEntries {
public:
    explicit DelayEntries(Provider<DelayMap>& source);

    // The delay recorded for the proxy under the URL; absent while there is none.
    Notifier<std::optional<int>>& entry(const QString& testUrl, const QString& proxyName);

    // One delay of the map changed.
    void update(const QString& testUrl, const QString& proxyName, const std::optional<int>& delay);
    // The map was replaced as a whole: every entry made so far reads its delay again (its watchers hear
    // of it only when the delay differs).
    void updateAll(const DelayMap& delays);

private:
    using Key = std::pair<QString, QString>;

    Provider<DelayMap>& m_source;
    std::map<Key, std::unique_ptr<Notifier<std::optional<int>>>> m_entries;
};

} // namespace nelmo

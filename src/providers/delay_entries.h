#pragma once

// One notifier per (test URL, proxy name) over the delay map, so that a new delay wakes only the cards
// that show it. Watching the whole map from every card would make each of thousands of delay events
// recompute thousands of cards.

#include "models/app_state.h"
#include "providers/notifier.h"

#include <map>
#include <memory>

namespace nelmo {

class DelayEntries {
public:
    explicit DelayEntries(Provider<DelayMap>& source);

    // The delay recorded for the proxy under the URL; absent while there is none.
    Notifier<std::optional<int>>& entry(const QString& testUrl, const QString& proxyName);

private:
    using Key = std::pair<QString, QString>;

    // Passes the changes between the map last seen and `next` to the entries made so far.
    void sync(const DelayMap& next);

    Provider<DelayMap>& m_source;
    DelayMap m_seen;
    std::map<Key, std::unique_ptr<Notifier<std::optional<int>>>> m_entries;
    Subscription m_subscription;
};

} // namespace nelmo

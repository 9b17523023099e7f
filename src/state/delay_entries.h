#pragma once

// One notifier per (test URL, proxy name) of the delay map, made when first asked for, so that a new
// delay wakes only the cards that show it. Watching the whole map from every card would make each of
// thousands of delay events recompute thousands of cards. The owner of the map passes its changes on.

#include "models/app_state.h"
#include "state/notifier.h"

#include <QHashFunctions>
#include <memory>
#include <unordered_map>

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
    struct KeyHash {
        size_t operator()(const Key& key) const { return qHash(key); }
    };

    Provider<DelayMap>& m_source;
    // Hashed: a test of thousands of members looks an entry up for each answer, and ordered keys would
    // compare the long test URL they all share at every step.
    std::unordered_map<Key, std::unique_ptr<Notifier<std::optional<int>>>, KeyHash> m_entries;
};

} // namespace nelmo

#pragma once

// One notifier per (test URL, proxy name) of the delay map, made when first asked for, so that a new
// delay wakes only the cards that show it. Watching the whole map from every card would make each of
// thousands of delay events recompute thousands of cards. The owner of the map passes its changes on.
// An entry nothing watches any more leaves when the next entry is asked for or the next changes are
// passed on: a list scrolled through thousands of members would otherwise keep an entry for each, and
// every answer would be looked up among them all. Watched again, an entry is made anew from the map.

#include "models/app_state.h"
#include "state/notifier.h"

#include <QHashFunctions>
#include <memory>
#include <unordered_map>

namespace nelmo {

class DelayEntries {
public:
    explicit DelayEntries(Provider<DelayMap>& source);
    ~DelayEntries();
    DelayEntries(const DelayEntries&) = delete;
    DelayEntries& operator=(const DelayEntries&) = delete;

    // The delay recorded for the proxy under the URL; absent while there is none.
    Notifier<std::optional<int>>& entry(const QString& testUrl, const QString& proxyName);

    // One delay of the map changed.
    void update(const QString& testUrl, const QString& proxyName, const std::optional<int>& delay);
    // The map was replaced as a whole: every entry made so far reads its delay again (its watchers hear
    // of it only when the delay differs).
    void updateAll(const DelayMap& delays);
    // Lets go of the entries that lost their last watcher and found none since.
    void dropUnwatched();
    // The entries kept: the watched ones, and those unwatched since entries were last asked for or
    // changed.
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    using Key = std::pair<QString, QString>;
    struct KeyHash {
        size_t operator()(const Key& key) const { return qHash(key); }
    };

    class Entry;

    Provider<DelayMap>& m_source;
    // Hashed: a test of thousands of members looks an entry up for each answer, and ordered keys would
    // compare the long test URL they all share at every step.
    std::unordered_map<Key, std::unique_ptr<Entry>, KeyHash> m_entries;
    // Entries whose last watcher went; dropped later, as an entry cannot go while it is being left.
    QList<Key> m_unwatched;
};

} // namespace nelmo

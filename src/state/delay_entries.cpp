/*
 * Keeps one notifier per pair of test URL and proxy name, so a new delay reaches just the watchers
 * of that pair. entry() makes a notifier on first request, reading its first value from the source
 * map; update() and updateAll() then push delays into existing ones. An entry that loses its last
 * watcher queues its key, and the next entry() call removes it.
 */
#include "state/delay_entries.h"

#include "state/derived/proxies_view.h"

namespace nelmo {

// An entry that tells its owner when its last watcher goes.
class DelayEntries::Entry final : public Notifier<std::optional<int>> {
public:
    Entry(QString name, Build build, std::function<void()> unwatched)
        : Notifier(std::move(name), std::move(build), Lifetime::autoDispose)
        , m_unwatched(std::move(unwatched)) {}

protected:
    void dispose() override {
        Notifier::dispose();
        // Only queues the key: erasing the entry here would destroy it while its own dispose() is
        // still running.
        m_unwatched();
    }

private:
    std::function<void()> m_unwatched;
};

DelayEntries::DelayEntries(Provider<DelayMap>& source)
    : m_source(source) {}

DelayEntries::~DelayEntries() = default;

Notifier<std::optional<int>>& DelayEntries::entry(const QString& testUrl, const QString& proxyName) {
    dropUnwatched();
    Key key{testUrl, proxyName};
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        auto made = std::make_unique<Entry>(
            QStringLiteral("delayEntry(%1, %2)").arg(testUrl, proxyName),
            [this, testUrl, proxyName] { return delayOf(m_source.value(), testUrl, proxyName); },
            [this, key] { m_unwatched.append(key); });
        found = m_entries.emplace(std::move(key), std::move(made)).first;
    }
    return *found->second;
}

void DelayEntries::update(const QString& testUrl, const QString& proxyName, const std::optional<int>& delay) {
    const auto found = m_entries.find({testUrl, proxyName});
    // A pair without an entry is skipped; an entry made later reads the source itself.
    if (found != m_entries.end()) {
        found->second->set(delay);
    }
}

void DelayEntries::updateAll(const DelayMap& delays) {
    for (const auto& [key, entry] : m_entries) {
        entry->set(delayOf(delays, key.first, key.second));
    }
}

void DelayEntries::dropUnwatched() {
    for (const Key& key : std::exchange(m_unwatched, {})) {
        const auto found = m_entries.find(key);
        // A queued entry may have been watched again since, or its key queued twice, so both are
        // checked before erasing.
        if (found != m_entries.end() && found->second->watcherCount() == 0) {
            m_entries.erase(found);
        }
    }
}

} // namespace nelmo

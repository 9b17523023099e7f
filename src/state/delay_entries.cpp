#include "state/delay_entries.h"

#include "state/derived/proxies_view.h"

namespace nelmo {

DelayEntries::DelayEntries(Provider<DelayMap>& source)
    : m_source(source) {}

Notifier<std::optional<int>>& DelayEntries::entry(const QString& testUrl, const QString& proxyName) {
    Key key{testUrl, proxyName};
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        auto made = std::make_unique<Notifier<std::optional<int>>>(
            QStringLiteral("delayEntry(%1, %2)").arg(testUrl, proxyName),
            [this, testUrl, proxyName] { return delayOf(m_source.value(), testUrl, proxyName); });
        found = m_entries.emplace(std::move(key), std::move(made)).first;
    }
    return *found->second;
}

void DelayEntries::update(const QString& testUrl, const QString& proxyName, const std::optional<int>& delay) {
    const auto found = m_entries.find({testUrl, proxyName});
    if (found != m_entries.end()) {
        found->second->set(delay);
    }
}

void DelayEntries::updateAll(const DelayMap& delays) {
    for (const auto& [key, entry] : m_entries) {
        entry->set(delayOf(delays, key.first, key.second));
    }
}

} // namespace nelmo

#include "providers/delay_entries.h"

#include "providers/derived/proxies_view.h"

namespace nelmo {

namespace {

using ByProxy = OrderedMap<QString, std::optional<int>>;

// A delay map only ever gains keys or changes values in place, so the entries of one URL are compared
// by position; keys copied from one another share their text, which makes the key check a pointer
// comparison in the usual case.
bool sameKey(const QString& a, const QString& b) {
    return a.constData() == b.constData() || a == b;
}

} // namespace

DelayEntries::DelayEntries(Provider<DelayMap>& source)
    : m_source(source)
    , m_seen(source.value())
    , m_subscription(source.listen([this](const DelayMap& next) { sync(next); })) {}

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

void DelayEntries::sync(const DelayMap& next) {
    const auto update = [this](const QString& url, const QString& name, const std::optional<int>& delay) {
        const auto found = m_entries.find({url, name});
        if (found != m_entries.end()) {
            found->second->set(delay);
        }
    };
    for (const auto& [url, byProxy] : next.entries()) {
        const ByProxy* before = m_seen.find(url);
        const auto& now = byProxy.entries();
        if (before && before->entries().constData() == now.constData()) {
            continue;
        }
        static const ByProxy none;
        const auto& old = before ? before->entries() : none.entries();
        // Whether every name seen before is still at its place: then none was removed.
        bool kept = now.size() >= old.size();
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (i < old.size() && sameKey(old[i].first, now[i].first)) {
                if (old[i].second != now[i].second) {
                    update(url, now[i].first, now[i].second);
                }
            } else {
                kept = kept && i >= old.size();
                update(url, now[i].first, now[i].second);
            }
        }
        if (!kept) {
            for (const auto& [name, delay] : old) {
                if (!byProxy.contains(name)) {
                    update(url, name, std::nullopt);
                }
            }
        }
    }
    for (const auto& [url, byProxy] : m_seen.entries()) {
        if (!next.contains(url)) {
            for (const auto& [name, delay] : byProxy.entries()) {
                update(url, name, std::nullopt);
            }
        }
    }
    m_seen = next;
}

} // namespace nelmo

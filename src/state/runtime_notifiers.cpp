#include "state/runtime_notifiers.h"

#include "state/derived/proxies_view.h"

#include <algorithm>

namespace nelmo {

int SortNum::add() {
    const int previous = value();
    set(previous + 1);
    return previous;
}

DelayDataSource::DelayDataSource(QString name)
    : Notifier(std::move(name), [] { return DelayMap(); })
    , m_entries(*this)
    , m_passOn(subscribe([this] { passOnChanges(); })) {}

void DelayDataSource::setDelay(const Delay& delay) {
    if (delayOf(value(), delay.url, delay.name) == delay.value) {
        return;
    }
    m_delaysSet.append({delay.url, delay.name});
    changeInPlace([&delay](DelayMap& delays) { delays[delay.url].insert(delay.name, delay.value); });
}

void DelayDataSource::passOnChanges() {
    // Every change moves the version by one. When all the changes since the entries were brought up
    // came from setDelay, only their own entries can differ; otherwise the map was replaced.
    const DelayMap& delays = value();
    if (m_entriesAt + std::uint64_t(m_delaysSet.size()) == version()) {
        for (const auto& [url, name] : std::as_const(m_delaysSet)) {
            m_entries.update(url, name, delayOf(delays, url, name));
        }
    } else {
        m_entries.updateAll(delays);
    }
    m_delaysSet.clear();
    m_entriesAt = version();
}

void Providers::setProvider(const std::optional<ExternalProvider>& provider) {
    if (!provider) {
        return;
    }
    const QList<ExternalProvider>& current = value();
    const auto found = std::find_if(current.begin(), current.end(), [&](const ExternalProvider& each) {
        return each.name == provider->name;
    });
    if (found == current.end()) {
        return;
    }
    QList<ExternalProvider> next = current;
    next[found - current.begin()] = *provider;
    set(std::move(next));
}

void AirportProxySwitching::begin(const QString& groupName, const QString& proxyName) {
    set(std::make_shared<const AirportProxySwitchTarget>(AirportProxySwitchTarget{groupName, proxyName}));
}

void AirportProxySwitching::end() {
    set(nullptr);
}

} // namespace nelmo

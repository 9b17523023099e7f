#include "state/runtime_notifiers.h"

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
    // One lookup per level both compares and writes: a test of thousands of nodes records each answer.
    changeInPlaceIf([this, &delay](DelayMap& delays) {
        auto* byProxy = delays.find(delay.url);
        auto* stored = byProxy ? byProxy->find(delay.name) : nullptr;
        if (stored ? *stored == delay.value : !delay.value) {
            return false;
        }
        if (stored) {
            *stored = delay.value;
        } else {
            (byProxy ? *byProxy : delays[delay.url]).insert(delay.name, delay.value);
        }
        m_delaysSet.append(delay);
        return true;
    });
}

void DelayDataSource::passOnChanges() {
    // Every change moves the version by one. When all the changes since the entries were brought up
    // came from setDelay, only their own entries can differ, and the last delay set for each is the one
    // stored; otherwise the map was replaced.
    m_entries.dropUnwatched();
    if (m_entriesAt + std::uint64_t(m_delaysSet.size()) == version()) {
        for (const Delay& delay : std::as_const(m_delaysSet)) {
            m_entries.update(delay.url, delay.name, delay.value);
        }
    } else {
        m_entries.updateAll(value());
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

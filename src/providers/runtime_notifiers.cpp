/*
 * State changes that build a new value from the current one and pass it to set, leaving the held
 * value unedited; setDelay and setProvider return early when they have nothing to store.
 */
#include "providers/runtime_notifiers.h"

#include <algorithm>

namespace nelmo {

int SortNum::add() {
    // With 4 held, 5 is stored and 4 returned.
    const int previous = value();
    set(previous + 1);
    return previous;
}

void DelayDataSource::setDelay(const Delay& delay) {
    const DelayMap& current = value();
    const auto* inner = current.find(delay.url);
    const auto* entry = inner ? inner->find(delay.name) : nullptr;
    // A missing entry and a stored empty delay compare alike, so an empty delay for an unknown
    // proxy adds no key.
    const std::optional<int> stored = entry ? *entry : std::nullopt;
    if (stored == delay.value) {
        return;
    }
    DelayMap next = current;
    auto nextInner = inner ? *inner : OrderedMap<QString, std::optional<int>>();
    nextInner.insert(delay.name, delay.value);
    next.insert(delay.url, nextInner);
    set(std::move(next));
}

void Providers::setProvider(const std::optional<ExternalProvider>& provider) {
    if (!provider) {
        return;
    }
    const QList<ExternalProvider>& current = value();
    const auto found = std::find_if(current.begin(), current.end(), [&](const ExternalProvider& each) {
        return each.name == provider->name;
    });
    // An unknown name is ignored, not appended; a match is replaced at its own position, keeping
    // the list's order.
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

#pragma once

// A provider whose value has the type T: read it, or listen to its changes. Implemented by notifiers,
// derived values and asynchronous values, each of which is also a node of the container.

#include "state/provider_node.h"

#include <functional>

namespace nelmo {

template <class T>
class Provider {
public:
    using ValueType = T;

    virtual ~Provider() = default;

    // The node behind the provider: its name, version and watchers.
    virtual ProviderNode& node() = 0;
    // The value as it stands; only valid after node().refresh().
    virtual const T& current() const = 0;

    // The current value, built or recomputed first when needed.
    const T& value() {
        node().refresh();
        return current();
    }

    // Calls `onValue` with each new value; `fireImmediately` calls it with the current one now too.
    Subscription listen(std::function<void(const T&)> onValue, bool fireImmediately = false) {
        return node().subscribe([this, onValue = std::move(onValue)] { onValue(current()); },
                                fireImmediately);
    }
};

} // namespace nelmo

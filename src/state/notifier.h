#pragma once

// A notifier: one value, replaced as a whole, and the change test that decides whether watchers hear
// of a new value. Its first value comes from `build` on first use, unless the container seeded it
// (an override). An auto-dispose notifier forgets its value when its last watcher goes.

#include "state/change_test.h"
#include "state/provider.h"
#include "state/provider_node.h"

#include <functional>
#include <optional>

namespace nelmo {

template <class T, class Change = ValueChange>
class Notifier : public ProviderNode, public Provider<T> {
public:
    using Build = std::function<T()>;

    Notifier(QString name, Build build, Lifetime lifetime = Lifetime::keepAlive)
        : ProviderNode(std::move(name), lifetime)
        , m_build(std::move(build)) {}

    ProviderNode& node() override { return *this; }
    const T& current() const override { return *m_value; }
    using Provider<T>::value;

    void refresh() override {
        if (!m_value) {
            m_value = m_build();
        }
    }

    // Replaces the value; watchers hear of it when it passes the change test.
    void set(T next) {
        refresh();
        if (Change::changed(*m_value, next)) {
            m_value = std::move(next);
            changed();
        }
    }

    // The value becomes the function's result; an absent result leaves it unchanged.
    template <class F>
    void update(F&& function) {
        std::optional<T> next = function(value());
        if (next) {
            set(std::move(*next));
        }
    }

    // Makes `first` the first value (the container's override); also the value the notifier starts
    // from again after a disposal.
    void seed(T first) {
        m_build = [first] { return first; };
        m_value.reset();
    }

protected:
    // Changes the value in place when `change` says it did (it returns whether it changed anything): a
    // lookup that finds what to compare also finds where to write.
    template <class F>
    void changeInPlaceIf(F&& change) {
        refresh();
        if (change(*m_value)) {
            changed();
        }
    }

    void dispose() override { m_value.reset(); }

private:
    Build m_build;
    std::optional<T> m_value;
};

} // namespace nelmo

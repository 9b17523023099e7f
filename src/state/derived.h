#pragma once

// A value computed from other providers (a functional provider). It is computed on first read and
// again, on the next read or for its listeners, only when an input it read in its last computation has
// changed; its own watchers hear of it only when the result differs by its change test.

#include "state/change_test.h"
#include "state/derived_node.h"
#include "state/provider.h"
#include "state/ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

template <class T, class Change = ValueChange>
class Derived final : public DerivedNode, public Provider<T> {
public:
    using Compute = std::function<T(Ref&)>;

    Derived(QString name, Compute compute, Lifetime lifetime = Lifetime::keepAlive)
        : DerivedNode(std::move(name), lifetime)
        , m_compute(std::move(compute)) {}

    ProviderNode& node() override { return *this; }
    const T& current() const override { return *m_value; }
    using Provider<T>::value;

protected:
    void compute(Ref& ref) override {
        T next = m_compute(ref);
        if (!m_value || Change::changed(*m_value, next)) {
            m_value = std::move(next);
            bumpVersion();
        }
    }
    bool hasValue() const override { return m_value.has_value(); }
    void dropValue() override { m_value.reset(); }

private:
    Compute m_compute;
    std::optional<T> m_value;
};

// Listens to a part of a provider's value: `onValue` hears only of changes of the selection's result
// (by value), as a watcher that selects.
template <class T, class Select, class OnValue>
Subscription listenSelect(Provider<T>& input, Select selector, OnValue onValue,
                          bool fireImmediately = false) {
    using S = std::decay_t<std::invoke_result_t<Select, const T&>>;
    auto selection = std::make_shared<Derived<S>>(
        input.node().name() + QStringLiteral(".select"),
        [&input, selector = std::move(selector)](Ref& ref) { return ref.select(input, selector); },
        Lifetime::autoDispose);
    Derived<S>* raw = selection.get();
    return raw->node().subscribe([selection, onValue = std::move(onValue)] { onValue(selection->current()); },
                                 fireImmediately);
}

} // namespace nelmo

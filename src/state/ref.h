#pragma once

// What a derived value's computation reads its inputs through: each read is remembered, so that the
// value is computed again only when one of these inputs changes.

#include "state/change_test.h"
#include "state/derived_node.h"
#include "state/provider.h"

#include <memory>

namespace nelmo {

class Ref {
public:
    // The input's value; any change of it recomputes the reader.
    template <class T>
    T watch(Provider<T>& input) {
        ProviderNode& node = input.node();
        node.refresh();
        m_inputs.push_back({&node, node.version(), {}});
        return input.current();
    }

    // A part of the input's value; the reader is recomputed only when that part changes (by value).
    template <class T, class Select>
    auto select(Provider<T>& input, Select selector) {
        using S = std::decay_t<std::invoke_result_t<Select, const T&>>;
        ProviderNode& node = input.node();
        node.refresh();
        auto seen = std::make_shared<S>(selector(input.current()));
        Provider<T>* source = &input;
        m_inputs.push_back({&node, node.version(), [source, seen, selector] {
                                return ValueChange::changed(*seen, selector(source->current()));
                            }});
        return *seen;
    }

private:
    friend class DerivedNode;
    std::vector<DerivedNode::Input> m_inputs;
};

} // namespace nelmo

#pragma once

// The untyped part of a derived value: the inputs it read in its last computation and whether one of
// them may have changed since. Reading a derived value recomputes it only when an input it read has
// really changed: an input watched whole by its version, an input read through a selection by the
// selection's result.

#include "state/provider_node.h"

#include <functional>
#include <vector>

namespace nelmo {

class Ref;

class DerivedNode : public ProviderNode {
public:
    using ProviderNode::ProviderNode;
    ~DerivedNode() override;

    void refresh() final;
    // How often the value has been computed; for tests and benchmarks of recomputation.
    qsizetype computeCount() const { return m_computeCount; }

protected:
    // Computes the value through `ref`, stores it and calls bumpVersion() when it differs.
    virtual void compute(Ref& ref) = 0;
    virtual bool hasValue() const = 0;
    virtual void dropValue() = 0;
    void dispose() override;

private:
    friend class ProviderNode;
    friend class Ref;

    struct Input {
        ProviderNode* node;
        std::uint64_t seenVersion;
        // For a selection: whether its result now differs from the one seen; empty for a whole input.
        std::function<bool()> selectionChanged;
    };

    bool anyInputChanged();
    void replaceInputs(std::vector<Input> inputs);
    void forgetInput(ProviderNode* input);

    std::vector<Input> m_inputs;
    bool m_stale = false;
    qsizetype m_computeCount = 0;
};

} // namespace nelmo

#include "state/derived_node.h"

#include "state/ref.h"

#include <algorithm>

namespace nelmo {

DerivedNode::~DerivedNode() {
    for (const Input& input : m_inputs) {
        input.node->removeDependent(this);
    }
}

void DerivedNode::refresh() {
    if (hasValue() && (!m_stale || !anyInputChanged())) {
        m_stale = false;
        return;
    }
    Ref ref;
    compute(ref);
    ++m_computeCount;
    m_stale = false;
    replaceInputs(std::move(ref.m_inputs));
}

bool DerivedNode::anyInputChanged() {
    for (const Input& input : m_inputs) {
        input.node->refresh();
        if (input.node->version() != input.seenVersion &&
            (!input.selectionChanged || input.selectionChanged())) {
            return true;
        }
    }
    return false;
}

void DerivedNode::replaceInputs(std::vector<Input> inputs) {
    // The new inputs are attached before the old ones are let go, so that an input read again is
    // never left unwatched for a moment (an auto-dispose input would lose its value).
    for (const Input& input : inputs) {
        input.node->addDependent(this);
    }
    std::vector<Input> previous = std::exchange(m_inputs, std::move(inputs));
    for (const Input& old : previous) {
        const bool kept = std::any_of(m_inputs.begin(), m_inputs.end(),
                                      [&](const Input& input) { return input.node == old.node; });
        if (!kept) {
            old.node->removeDependent(this);
        }
    }
}

void DerivedNode::forgetInput(ProviderNode* input) {
    m_inputs.erase(std::remove_if(m_inputs.begin(), m_inputs.end(),
                                  [&](const Input& each) { return each.node == input; }),
                   m_inputs.end());
    m_stale = true;
}

void DerivedNode::dispose() {
    dropValue();
    m_stale = false;
    replaceInputs({});
}

} // namespace nelmo

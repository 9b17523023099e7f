#pragma once

// A global hotkey binding.

#include "common/record.h"

namespace nelmo {

struct HotKeyAction {
    HotAction action = HotAction::start;
    // USB HID usage code of the physical key; absent when no key is bound.
    std::optional<int> key;
    // A repeated modifier counts once; the first occurrence sets the order.
    OrderedSet<KeyboardModifier> modifiers;

    bool operator==(const HotKeyAction&) const = default;
    static constexpr auto describe() {
        return record<HotKeyAction>("HotKeyAction", field("action", &HotKeyAction::action).required(),
                                    field("key", &HotKeyAction::key),
                                    field("modifiers", &HotKeyAction::modifiers));
    }

    // Bound only with a key and at least one modifier.
    bool isSet() const { return key.has_value() && !modifiers.isEmpty(); }
};

// The stored list of bindings, which must be a list. An entry this version cannot read (an action,
// modifier or key form of a newer version) is skipped with a log line; the others are kept.
QList<HotKeyAction> hotKeyActionsSkippingUnknownFromJson(const json::value& value);

} // namespace nelmo

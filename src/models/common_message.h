#pragma once

// A transient status message and the small records that screens and dialogs pass around.

#include "common/callback.h"
#include "common/record.h"

#include <chrono>

namespace nelmo {

// A message's button: its label and what pressing it does.
struct MessageAction {
    QString label;
    Callback<void()> action;

    bool operator==(const MessageAction&) const = default;
    static constexpr auto describe() {
        return record<MessageAction>("MessageAction", field("label", &MessageAction::label),
                                     field("action", &MessageAction::action));
    }
};

struct CommonMessage {
    // A UUID version 4 given by the maker.
    QString id;
    QString text;
    std::chrono::microseconds duration = std::chrono::seconds(3);
    std::optional<MessageAction> actionState;

    bool operator==(const CommonMessage&) const = default;
    static constexpr auto describe() {
        return record<CommonMessage>(
            "CommonMessage", field("id", &CommonMessage::id), field("text", &CommonMessage::text),
            field("duration", &CommonMessage::duration), field("actionState", &CommonMessage::actionState));
    }
};

// One editable field of an input dialog; the validator gives an error text, or none when valid.
struct InputField {
    QString label;
    QString value;
    Callback<std::optional<QString>(const QString&)> validator;

    bool operator==(const InputField&) const = default;
    static constexpr auto describe() {
        return record<InputField>("Field", field("label", &InputField::label),
                                  field("value", &InputField::value),
                                  field("validator", &InputField::validator));
    }
};

// One failed profile update: the profile's label and the error in the user's words.
struct UpdatingMessage {
    QString label;
    QString message;

    bool operator==(const UpdatingMessage&) const = default;
    static constexpr auto describe() {
        return record<UpdatingMessage>("UpdatingMessage", field("label", &UpdatingMessage::label),
                                       field("message", &UpdatingMessage::message));
    }
};

} // namespace nelmo

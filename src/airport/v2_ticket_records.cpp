/*
 * Reads a ticket with its conversation and settles who wrote each message, first from the message
 * alone and then from the ticket's owner.
 */
#include "airport/v2_ticket_records.h"

namespace nelmo {

namespace {

bool readIsMe(const json::value& isMe, const std::optional<qint64>& type) {
    if (isMe.is_bool()) {
        return isMe.get_bool();
    }
    // Without is_me, a missing type or type 0 means the user wrote it.
    if (isMe.is_null()) {
        return !type || *type == 0;
    }
    const QString text = textForm(isMe);
    return text == u"true" || text == u"1";
}

} // namespace

V2TicketMessage V2TicketMessage::fromJson(const json::value& value) {
    V2TicketMessage message = recordFromJson<V2TicketMessage>(value);
    message.isMe = readIsMe(memberOf(value.get_object(), "is_me"), message.type);
    return message;
}

V2TicketDetail V2TicketDetail::fromJson(const json::value& value) {
    V2TicketDetail detail{.ticket = recordFromJson<V2Ticket>(value)};
    const json::object& object = value.get_object();
    // V2Ticket does not keep the owner, so the id is taken from the raw object.
    const std::optional<qint64> owner = integerOrText(memberOf(object, "user_id"));
    if (const json::value& messages = memberOf(object, "message"); messages.is_array()) {
        for (const json::value& element : messages.get_array()) {
            if (!element.is_object()) {
                continue;
            }
            V2TicketMessage message = V2TicketMessage::fromJson(element);
            // The ids override is_me, but only when the type is absent and both ids are known:
            // owner 12 and a message by 40 gives false.
            if (!message.type && message.userId && owner) {
                message.isMe = *message.userId == *owner;
            }
            detail.messages.append(std::move(message));
        }
    }
    return detail;
}

} // namespace nelmo

#pragma once

// Support tickets (elements of GET "/user/ticket/fetch") and one ticket with its conversation (the
// data of GET "/user/ticket/fetch" with an id).

#include "airport/panel_readers.h"
#include "common/record.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

struct V2Ticket {
    qint64 id = 0;
    QString subject;
    qint64 level = 0;
    // 1: closed.
    qint64 status = 0;
    // 1: waiting for the support's answer.
    qint64 replyStatus = 0;
    qint64 lastReplyAt = 0;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;

    bool isAwaitingAdmin() const { return replyStatus == 1 && status != 1; }

    bool operator==(const V2Ticket&) const = default;
    static constexpr auto describe() {
        return record<V2Ticket>(
            "V2Ticket", field("id", &V2Ticket::id).readWith(tolerantInt),
            field("subject", &V2Ticket::subject).readWith(textForm),
            field("level", &V2Ticket::level).readWith(tolerantInt),
            field("status", &V2Ticket::status).readWith(tolerantInt),
            field("replyStatus", &V2Ticket::replyStatus).key("reply_status").readWith(tolerantInt),
            field("lastReplyAt", &V2Ticket::lastReplyAt).key("last_reply_at").readWith(tolerantInt),
            field("createdAt", &V2Ticket::createdAt).key("created_at").readWith(tolerantInt),
            field("updatedAt", &V2Ticket::updatedAt).key("updated_at").readWith(tolerantInt));
    }
};

struct V2TicketMessage {
    qint64 id = 0;
    qint64 ticketId = 0;
    // Only an integer or a text that reads as one counts.
    std::optional<qint64> userId;
    std::optional<qint64> type;
    QString message;
    qint64 createdAt = 0;
    // Written by the user rather than the support: "is_me" when it is a boolean; without it, unless a
    // non-zero `type` marks the support's message; any other value when its text form is "true" or "1".
    bool isMe = true;

    static V2TicketMessage fromJson(const json::value& value);

    bool operator==(const V2TicketMessage&) const = default;
    static constexpr auto describe() {
        return record<V2TicketMessage>(
            "V2TicketMessage", field("id", &V2TicketMessage::id).readWith(tolerantInt),
            field("ticketId", &V2TicketMessage::ticketId).key("ticket_id").readWith(tolerantInt),
            field("userId", &V2TicketMessage::userId).key("user_id").readWith(integerOrText),
            field("type", &V2TicketMessage::type).readWith(presentInt),
            field("message", &V2TicketMessage::message).readWith(textForm),
            field("createdAt", &V2TicketMessage::createdAt).key("created_at").readWith(tolerantInt),
            field("isMe", &V2TicketMessage::isMe).transient());
    }
};

struct V2TicketDetail {
    V2Ticket ticket;
    // In the panel's order. A message without a `type` of a known user is the user's exactly when that
    // user is the ticket's owner.
    QList<V2TicketMessage> messages;

    static V2TicketDetail fromJson(const json::value& value);

    bool operator==(const V2TicketDetail&) const = default;
    static constexpr auto describe() {
        return record<V2TicketDetail>("V2TicketDetail", field("ticket", &V2TicketDetail::ticket).transient(),
                                      field("messages", &V2TicketDetail::messages).transient());
    }
};

} // namespace nelmo

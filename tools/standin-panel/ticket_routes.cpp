// Support tickets of the signed-in account.

#include "form_input.h"
#include "panel_answers.h"
#include "route_table.h"

#include <QDateTime>
#include <algorithm>

namespace nelmo::standin_panel {

namespace {

// Also the answer for another account's ticket, since the lookups take the account's id along with
// the ticket's.
HttpAnswer ticketMissing() {
    return messageAnswer(500, QStringLiteral("Ticket does not exist"));
}

json::object ticketSummary(const Ticket& ticket) {
    json::object out = toJson(ticket).get_object();
    // The JSON of a ticket includes its messages, which the list leaves out.
    out.erase("message");
    return out;
}

// The ticket with its messages, each marked whether the account wrote it.
json::object ticketDetail(const Ticket& ticket) {
    json::object out = toJson(ticket).get_object();
    json::array messages;
    for (const TicketMessage& message : ticket.messages) {
        json::object entry = toJson(message).get_object();
        // For a ticket of account 7, a message with user id 7 is marked true and one with another
        // id false.
        entry["is_me"] = message.userId == ticket.userId;
        messages.push_back(std::move(entry));
    }
    out["message"] = std::move(messages);
    return out;
}

// Writes in the name of the ticket's owner, so the ticket needs its id and userId set before this
// is called.
TicketMessage userMessage(PanelStore& store, const Ticket& ticket, const QString& text) {
    return {.id = store.nextTicketMessageId(),
            .ticketId = ticket.id,
            .userId = ticket.userId,
            .message = text,
            .createdAt = QDateTime::currentSecsSinceEpoch()};
}

// The list, or with `id` one ticket with its messages.
HttpAnswer fetchTickets(RouteContext& context) {
    const QUrlQuery query = context.request.query();
    // The mere presence of the key selects the single ticket. A value that is not a number turns
    // into 0 and is looked up as ticket 0.
    if (query.hasQueryItem(QStringLiteral("id"))) {
        const Ticket* ticket = context.store.findTicket(
            context.account->id, query.queryItemValue(QStringLiteral("id")).toLongLong());
        return ticket ? dataAnswer(ticketDetail(*ticket)) : ticketMissing();
    }
    // Tickets come in the order of the store, where openTicket appends new ones at the end. An
    // account without tickets gets an empty array.
    json::array list;
    for (const Ticket& ticket : context.store.tickets) {
        if (ticket.userId == context.account->id) {
            list.push_back(ticketSummary(ticket));
        }
    }
    return dataAnswer(list);
}

HttpAnswer replyToTicket(RouteContext& context) {
    FormInput form(context.request);
    const qint64 id = form.integer("id");
    const QString message = form.text("message");
    if (auto failed = form.failure()) {
        return *failed;
    }
    Ticket* ticket = context.store.findTicket(context.account->id, id);
    if (!ticket) {
        return ticketMissing();
    }
    // Tested before the order of replies, so a closed ticket is reported as closed whoever wrote
    // last.
    if (ticket->status == 1) {
        return messageAnswer(500, QStringLiteral("The ticket is closed and cannot be replied"));
    }
    // Two replies of the user in a row are refused, in the panel's own spelling.
    if (!ticket->messages.isEmpty() && ticket->messages.last().userId == ticket->userId) {
        return messageAnswer(500, QStringLiteral("Please wait for the technical enginneer to reply"));
    }
    ticket->messages.append(userMessage(context.store, *ticket, message));
    // Set to 1 whenever the user has written last, here and in openTicket.
    ticket->replyStatus = 1;
    // Takes the message's own time, so the two cannot differ by a second as they could with
    // another reading of the clock.
    ticket->updatedAt = ticket->messages.last().createdAt;
    return dataAnswer(true);
}

HttpAnswer closeTicket(RouteContext& context) {
    FormInput form(context.request);
    const qint64 id = form.integer("id");
    if (auto failed = form.failure()) {
        return *failed;
    }
    Ticket* ticket = context.store.findTicket(context.account->id, id);
    if (!ticket) {
        return ticketMissing();
    }
    // Status 1 stops replies and lets the account open a new ticket. Closing a closed ticket
    // succeeds again and only moves updatedAt.
    ticket->status = 1;
    ticket->updatedAt = QDateTime::currentSecsSinceEpoch();
    return dataAnswer(true);
}

// One open ticket per account at a time.
HttpAnswer openTicket(RouteContext& context) {
    FormInput form(context.request);
    const QString subject = form.text("subject");
    // The allowed values also make the narrowing to int below lossless.
    const qint64 level = form.integerIn("level", {0, 1, 2});
    const QString message = form.text("message");
    if (auto failed = form.failure()) {
        return *failed;
    }
    const QList<Ticket>& tickets = context.store.tickets;
    const qint64 userId = context.account->id;
    // Tickets of other accounts and closed ones do not count, so closing the open ticket is what
    // clears the way for the next.
    if (std::any_of(tickets.cbegin(), tickets.cend(),
                    [&](const Ticket& ticket) { return ticket.userId == userId && ticket.status == 0; })) {
        return messageAnswer(500, QStringLiteral("There are other unresolved tickets"));
    }
    // Read once, so that a new ticket has equal creation and update times.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Ticket ticket{.id = context.store.nextTicketId(),
                  .userId = userId,
                  .subject = subject,
                  .level = int(level),
                  .replyStatus = 1,
                  .createdAt = now,
                  .updatedAt = now};
    // The message copies the ticket's id and owner, so it is made after those are set. The ticket
    // enters the store only when complete.
    ticket.messages.append(userMessage(context.store, ticket, message));
    context.store.tickets.append(std::move(ticket));
    return dataAnswer(true);
}

} // namespace

// Access::user is needed on each of these, because the handlers read context.account without a
// null test.
void addTicketRoutes(RouteTable& table) {
    table.add(QStringLiteral("/user/ticket/fetch"), "GET", Access::user, fetchTickets);
    table.add(QStringLiteral("/user/ticket/reply"), "POST", Access::user, replyToTicket);
    table.add(QStringLiteral("/user/ticket/close"), "POST", Access::user, closeTicket);
    table.add(QStringLiteral("/user/ticket/save"), "POST", Access::user, openTicket);
}

} // namespace nelmo::standin_panel

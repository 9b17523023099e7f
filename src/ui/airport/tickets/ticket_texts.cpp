/*
 * Turns ticket fields into what the ticket screens show and sort by, as free functions that keep
 * no state. The panel's raw numbers become enums in ticketStateOf and ticketLevelOf, and the label
 * functions look up the wording for those enums at each call, so no label text is held here.
 */
#include "ui/airport/tickets/ticket_texts.h"

#include "l10n/app_localizations.h"

#include <QDateTime>
#include <algorithm>

namespace nelmo {

TicketState ticketStateOf(const V2Ticket& ticket) {
    // Tested first, so a closed ticket counts as closed even when its last message still waits for
    // an answer.
    if (ticket.status == 1) {
        return TicketState::closed;
    }
    return ticket.isAwaitingAdmin() ? TicketState::awaiting : TicketState::replied;
}

QString ticketStateLabel(TicketState state) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (state) {
    case TicketState::closed:
        return texts.ticketStatusClosed();
    case TicketState::awaiting:
        return texts.ticketStatusOpen();
    case TicketState::replied:
        break;
    }
    return texts.ticketStatusReplied();
}

TicketLevel ticketLevelOf(qint64 level) {
    switch (level) {
    case 1:
        return TicketLevel::important;
    case 2:
        return TicketLevel::urgent;
    default:
        return TicketLevel::normal;
    }
}

QString ticketLevelLabel(TicketLevel level) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (level) {
    case TicketLevel::important:
        return texts.ticketLevelMid();
    case TicketLevel::urgent:
        return texts.ticketLevelHigh();
    case TicketLevel::normal:
        break;
    }
    return texts.ticketLevelLow();
}

QString ticketTitleOf(const V2Ticket& ticket) {
    return ticket.subject.isEmpty() ? u'#' + QString::number(ticket.id) : ticket.subject;
}

qint64 ticketActivityOf(const V2Ticket& ticket) {
    return ticket.lastReplyAt > 0 ? ticket.lastReplyAt : ticket.updatedAt;
}

QList<V2Ticket> newestFirst(QList<V2Ticket> tickets) {
    // The activity time is the sort key and std::greater puts the largest first: 100, 300, 200
    // become 300, 200, 100.
    std::ranges::stable_sort(tickets, std::greater{}, ticketActivityOf);
    return tickets;
}

QString ticketTimeText(qint64 epochSeconds) {
    if (epochSeconds < 1) {
        return QStringLiteral("—");
    }
    return QDateTime::fromSecsSinceEpoch(epochSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString capCodePoints(const QString& text, qsizetype limit) {
    qsizetype units = 0;
    for (qsizetype points = 0; points < limit && units < text.size(); ++points) {
        // A high surrogate counts as a pair only when a low one follows; a lone one is a single
        // character. With limit 2, a letter and an emoji take 1 + 2 units, so the cut falls at 3.
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                          text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

} // namespace nelmo

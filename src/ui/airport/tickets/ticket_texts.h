#pragma once

// What the ticket screens make of a ticket: its state (the list's tab, the pill's label and colour), its
// priority, the time it shows and sorts by, its title, and the cap of a description.

#include "airport/v2_ticket_records.h"

#include <QList>
#include <QString>

namespace nelmo {

// In the order of the list's tabs; every ticket is in exactly one.
enum class TicketState { replied, awaiting, closed };

// Closed (status 1) first, then waiting for the support (reply status 1), else answered.
TicketState ticketStateOf(const V2Ticket& ticket);
QString ticketStateLabel(TicketState state);

// 0 normal, 1 important, 2 urgent; a value the panel does not use counts as normal.
enum class TicketLevel { normal, important, urgent };
TicketLevel ticketLevelOf(qint64 level);
QString ticketLevelLabel(TicketLevel level);

// The subject, "#<id>" when it is empty.
QString ticketTitleOf(const V2Ticket& ticket);
// The time of the last reply, the last change when the panel gives none.
qint64 ticketActivityOf(const V2Ticket& ticket);
// Newest activity first; tickets of one time keep their order.
QList<V2Ticket> newestFirst(QList<V2Ticket> tickets);
// Epoch seconds as local "yyyy-MM-dd HH:mm"; "—" for a time below 1.
QString ticketTimeText(qint64 epochSeconds);

// At most `limit` characters, counted as code points: a pair of surrogates is one character and never
// split.
QString capCodePoints(const QString& text, qsizetype limit);

} // namespace nelmo

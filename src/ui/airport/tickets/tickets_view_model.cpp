/*
 * Loads the tickets and keeps them twice: m_tickets holds the whole sorted list, m_rows the part
 * the chosen tab shows. reload() starts the coroutine load(), which replaces m_tickets on success
 * and calls showTab() to filter it into m_rows. A tab switch calls showTab() alone and asks the
 * panel for nothing. The row texts are worked out from the ticket at each read.
 */
#include "ui/airport/tickets/tickets_view_model.h"

#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/airport/tickets/ticket_texts.h"
#include "ui/kit/locale_follow.h"

#include <QPointer>

namespace nelmo {

TicketsViewModel::TicketsViewModel(QObject* parent)
    : TicketsViewModel(TicketLinks::installed(), parent) {}

TicketsViewModel::TicketsViewModel(const TicketLinks& links, QObject* parent)
    : KeyedListModel(parent)
    , m_links(links) {
    // Only the two labels carry translated wording; a title or a time reads the same in every
    // language.
    retellOnLocaleChange(this, {stateLabelRole, levelLabelRole});
    reload();
}

int TicketsViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TicketsViewModel::data(const QModelIndex& index, int role) const {
    // Turns away an index beyond the rows or one with a parent, so at() below stays within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const V2Ticket& ticket = m_rows.at(index.row());
    switch (role) {
    case ticketIdRole:
        return ticket.id;
    case titleRole:
        return ticketTitleOf(ticket);
    case stateKindRole:
        return int(ticketStateOf(ticket));
    case stateLabelRole:
        return ticketStateLabel(ticketStateOf(ticket));
    case levelRole:
        return int(ticketLevelOf(ticket.level));
    case levelLabelRole:
        return ticketLevelLabel(ticketLevelOf(ticket.level));
    case timeRole:
        return ticketTimeText(ticketActivityOf(ticket));
    default:
        return {};
    }
}

QHash<int, QByteArray> TicketsViewModel::roleNames() const {
    return {{ticketIdRole, "ticketId"},
            {titleRole, "title"},
            {stateKindRole, "stateKind"},
            {stateLabelRole, "stateLabel"},
            {levelRole, "level"},
            {levelLabelRole, "levelLabel"},
            {timeRole, "time"}};
}

void TicketsViewModel::setTab(Tab tab) {
    if (m_tab != tab) {
        m_tab = tab;
        Q_EMIT tabChanged();
        showTab();
    }
}

void TicketsViewModel::reload() {
    m_loading = true;
    m_errorText.clear();
    Q_EMIT stateChanged();
    // Raising the number makes a load still under way outdated, so its answer is dropped when it
    // comes.
    runDetached(load(++m_generation), QStringLiteral("loadTickets"));
}

QCoro::Task<void> TicketsViewModel::load(quint64 generation) {
    // The model may be destroyed while the request is awaited; the guarded pointer then turns null
    // and tells the resumed coroutine so.
    const QPointer<TicketsViewModel> self(this);
    const std::optional<QString> token = m_links.token();
    std::exception_ptr failure;
    QList<V2Ticket> tickets;
    if (!token) {
        failure = std::make_exception_ptr(MessageError(AppLocalizations::current().ticketLoginRequired()));
    } else {
        try {
            V2boardClient client(m_links.api);
            auto fetching = client.getTickets(*token);
            tickets = newestFirst(co_await fetching);
        } catch (...) {
            // Kept until after the check below, because the failure of an outdated load must not
            // show.
            failure = std::current_exception();
        }
    }
    // The pointer is tested first, since m_generation belongs to the model. If loads 1 and 2
    // overlap and 1 answers last, 1 differs from 2 and nothing of it is taken.
    if (!self || generation != m_generation) {
        co_return;
    }
    m_loading = false;
    if (failure) {
        m_errorText = describeErrorForUser(failure);
    } else {
        m_tickets = std::move(tickets);
    }
    Q_EMIT stateChanged();
    showTab();
}

void TicketsViewModel::showTab() {
    QList<V2Ticket> shown;
    for (const V2Ticket& ticket : std::as_const(m_tickets)) {
        // Compared as numbers, so Tab and TicketState must keep the same order: 0 replied, 1
        // awaiting, 2 closed.
        if (int(ticketStateOf(ticket)) == int(m_tab)) {
            shown.append(ticket);
        }
    }
    // count() measures m_rows, which the snapshot changes, so the old count is taken beforehand.
    const int before = count();
    showSnapshot(
        m_rows, shown, [](const V2Ticket& ticket) { return ticket.id; },
        [](const V2Ticket& shownTicket, const V2Ticket& next) {
            return shownTicket == next ? QList<int>{} : QList<int>{titleRole, stateKindRole,  stateLabelRole,
                                                                   levelRole, levelLabelRole, timeRole};
        });
    if (count() != before) {
        Q_EMIT countChanged();
    }
}

void TicketsViewModel::openTicket(qint64 id) {
    if (m_openTicketId != id) {
        m_openTicketId = id;
        Q_EMIT openTicketChanged();
    }
}

void TicketsViewModel::closeDetail() {
    openTicket(0);
}

void TicketsViewModel::ticketClosed() {
    closeDetail();
    reload();
}

} // namespace nelmo

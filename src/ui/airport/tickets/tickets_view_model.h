#pragma once

// The support tickets page (QML `TicketsViewModel`): the account's tickets, newest first, as the rows of
// the chosen tab (replied, awaiting reply or closed; it stays chosen across reloads), the loading and
// error states, and the ticket open in place of the list. Loads may overlap (a pull while the reply's
// reload runs): the one asked last wins, whatever the order the panel answers in. A failed reload keeps
// the tickets shown.

#include "airport/v2_ticket_records.h"
#include "ui/airport/tickets/ticket_links.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class TicketsViewModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The last load's failure while no ticket is held; empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    // The account has tickets (in any tab).
    Q_PROPERTY(bool hasTickets READ hasTickets NOTIFY stateChanged)
    Q_PROPERTY(Tab tab READ tab WRITE setTab NOTIFY tabChanged)
    // The ticket shown in place of the list; 0 while none is.
    Q_PROPERTY(qint64 openTicketId READ openTicketId NOTIFY openTicketChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Tab { Replied, Awaiting, Closed };
    Q_ENUM(Tab)
    enum Role {
        ticketIdRole = Qt::UserRole + 1,
        titleRole,
        stateKindRole,
        stateLabelRole,
        levelRole,
        levelLabelRole,
        timeRole
    };

    // Loads at once, over the installed links.
    explicit TicketsViewModel(QObject* parent = nullptr);
    // The links must outlive the model.
    explicit TicketsViewModel(const TicketLinks& links, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool loading() const { return m_loading; }
    QString errorText() const { return m_tickets.isEmpty() ? m_errorText : QString(); }
    bool hasTickets() const { return !m_tickets.isEmpty(); }
    Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    qint64 openTicketId() const { return m_openTicketId; }
    int count() const { return int(m_rows.size()); }

    // Loads the list again; the loading state shows at once.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openTicket(qint64 id);
    // Back to the list as it was.
    Q_INVOKABLE void closeDetail();
    // The open ticket was closed: back to the list, loaded again.
    Q_INVOKABLE void ticketClosed();

Q_SIGNALS:
    void stateChanged();
    void tabChanged();
    void openTicketChanged();
    void countChanged();

private:
    QCoro::Task<void> load(quint64 generation);
    void showTab();

    const TicketLinks& m_links;
    QList<V2Ticket> m_tickets;
    QList<V2Ticket> m_rows;
    QString m_errorText;
    bool m_loading = true;
    Tab m_tab = Replied;
    qint64 m_openTicketId = 0;
    // Counts the loads asked for; only the newest one's answer is taken.
    quint64 m_generation = 0;
};

} // namespace nelmo

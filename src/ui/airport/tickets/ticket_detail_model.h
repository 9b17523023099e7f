#pragma once

// One ticket as a conversation (QML `TicketDetailModel`): its header (title, state, priority, when it was
// opened), its messages in the panel's order as rows, the reply and the close. A reply is sent trimmed
// (nothing for blank text or without a session); once sent the input is cleared, "Reply sent" shows and
// the conversation and the page's list load again. A refused reply or close shows the panel's words and
// leaves the view as it was, the typed text kept. As on the page, the load asked last wins.

#include "airport/v2_ticket_records.h"
#include "ui/airport/tickets/ticket_links.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class TicketDetailModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    // Set once by the page; the ticket loads then.
    Q_PROPERTY(qint64 ticketId READ ticketId WRITE setTicketId NOTIFY ticketIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The last load's failure while no ticket is held; empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(int stateKind READ stateKind NOTIFY stateChanged)
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY stateChanged)
    Q_PROPERTY(int level READ level NOTIFY stateChanged)
    Q_PROPERTY(QString levelLabel READ levelLabel NOTIFY stateChanged)
    Q_PROPERTY(QString createdText READ createdText NOTIFY stateChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY busyChanged)
    // The close button shows: the ticket is open and no close runs.
    Q_PROPERTY(bool canClose READ canClose NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { textRole = Qt::UserRole + 1, mineRole, authorRole, timeRole };

    explicit TicketDetailModel(QObject* parent = nullptr);
    // The links must outlive the model.
    explicit TicketDetailModel(const TicketLinks& links, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    qint64 ticketId() const { return m_ticketId; }
    void setTicketId(qint64 id);
    bool loading() const { return m_loading; }
    QString errorText() const { return m_detail ? QString() : m_errorText; }
    bool loaded() const { return m_detail.has_value(); }
    QString title() const;
    int stateKind() const;
    QString stateLabel() const;
    int level() const;
    QString levelLabel() const;
    QString createdText() const;
    bool closed() const { return m_detail && m_detail->ticket.status == 1; }
    bool sending() const { return m_sending; }
    bool canClose() const { return m_detail && !closed() && !m_closing; }
    int count() const { return int(m_rows.size()); }

    Q_INVOKABLE void reload();
    // Sends `text` trimmed as a reply; nothing while a reply is on its way.
    Q_INVOKABLE void send(const QString& text);
    // Closes the ticket at once (no question).
    Q_INVOKABLE void close();

Q_SIGNALS:
    void ticketIdChanged();
    void stateChanged();
    void busyChanged();
    void countChanged();
    // A load has shown the conversation: the view goes to its newest message.
    void shown();
    // The reply went through: the input is emptied.
    void replySent();
    // A reply changed the ticket: the page's list loads again.
    void ticketChanged();
    // The ticket was closed: the page goes back to its list and loads it again.
    void ticketClosed();

private:
    QCoro::Task<void> load(quint64 generation);
    QCoro::Task<void> reply(QString token, QString text);
    QCoro::Task<void> closeTicket(QString token);
    void showMessages(const QList<V2TicketMessage>& messages);
    void setBusy(bool sending, bool closing);

    const TicketLinks& m_links;
    qint64 m_ticketId = 0;
    std::optional<V2TicketDetail> m_detail;
    QList<V2TicketMessage> m_rows;
    QString m_errorText;
    bool m_loading = true;
    bool m_sending = false;
    bool m_closing = false;
    quint64 m_generation = 0;
};

} // namespace nelmo

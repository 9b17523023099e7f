#pragma once

// The account store of a stand-in panel: the seeded records plus what the panel issues while it runs
// (sessions, e-mail codes, trade numbers). Tests read and change it directly.

#include "panel_data.h"

#include <QHash>
#include <functional>
#include <optional>

namespace nelmo::standin_panel {

class PanelStore : public PanelData {
public:
    PanelStore() = default;
    explicit PanelStore(PanelData data)
        : PanelData(std::move(data)) {}

    // Called with each e-mail code the panel sends (the standalone program prints them).
    std::function<void(const QString& email, const QString& code)> onEmailCode;

    // Adds an account; a missing id or subscription token is made up. The reference holds until the
    // next account is added.
    Account& addAccount(Account account);

    // Lookups give null when nothing matches; pointers hold until their list next grows.
    Account* findAccount(qint64 id);
    Account* findAccountByEmail(const QString& email); // e-mail addresses compare without case
    Account* findAccountBySubscriptionToken(const QString& token);
    const Plan* findPlan(qint64 id) const;
    Order* findOrder(qint64 userId, const QString& tradeNo);
    Ticket* findTicket(qint64 userId, qint64 id);
    const Invites* findInvites(qint64 userId) const;
    // The account's invitations, made empty when it has none yet.
    Invites& invitesOf(qint64 userId);

    // A new session token for the account, as a sign-in issues it.
    QString issueSession(qint64 userId);
    // The account of a live session; null for a token never issued or since revoked.
    Account* sessionAccount(const QString& token);
    void revokeSession(const QString& token);
    void revokeSessionsOf(qint64 userId);
    bool isRevoked(const QString& token) const;
    // The live sessions as {token: account id}, and back: what a panel keeps across its restarts.
    json::object liveSessions() const;
    // Throws a JsonError for a member that is not an account id.
    void restoreSessions(const json::object& sessions);

    // A fresh six-digit code for the address, replacing an earlier one.
    QString issueEmailCode(const QString& email);
    std::optional<QString> emailCode(const QString& email) const;
    void setEmailCode(const QString& email, const QString& code);
    void consumeEmailCode(const QString& email);

    QString nextTradeNo();
    qint64 nextTicketId() const;
    qint64 nextTicketMessageId() const;
    // Marks the order paid and opens it as a stock panel does: a traffic reset clears the used traffic;
    // otherwise the account gets the order's plan, a renewal of the running plan a period more after its
    // old end, a new purchase or another plan a period from now (a one-time plan no end), and a new
    // purchase fresh traffic.
    void completeOrder(Order& order);
    // Cancels a pending order and gives back the balance it took.
    void cancelOrder(Order& order);

private:
    struct Session {
        qint64 userId = 0;
        bool revoked = false;
    };
    QHash<QString, Session> m_sessions;
    QHash<QString, QString> m_emailCodes; // by lower-case address
    int m_tradeSequence = 0;
};

} // namespace nelmo::standin_panel

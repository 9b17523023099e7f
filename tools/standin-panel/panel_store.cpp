/*
 * Keeps the panel's records in memory, together with the sessions and e-mail codes it issues.
 * Lookups return pointers into the lists themselves, so a caller changes the stored record in
 * place. Sessions map a token to an account id, and the account is looked up anew on each use.
 * Orders are settled here too: completing or cancelling one also updates the account it belongs
 * to.
 */
#include "panel_store.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>

namespace nelmo::standin_panel {

namespace {

// The months a period key of kPeriodKeys buys (not the one-time price).
int periodMonths(const QString& periodKey) {
    // The one-time price is left out because completeOrder returns before asking for its months; a
    // key not found here gives 0.
    static const QHash<QString, int> months{
        {QStringLiteral("month_price"), 1},     {QStringLiteral("quarter_price"), 3},
        {QStringLiteral("half_year_price"), 6}, {QStringLiteral("year_price"), 12},
        {QStringLiteral("two_year_price"), 24}, {QStringLiteral("three_year_price"), 36}};
    return months.value(periodKey);
}

} // namespace

namespace {

QString randomToken() {
    // Four 32-bit words are 16 bytes, so a token has 32 hex digits.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

template <class List, class Predicate>
auto* findIn(List& list, Predicate&& predicate) {
    // The first match wins when several entries fit. The result points into the list, and is a
    // pointer to const when the list is const.
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

Account& PanelStore::addAccount(Account account) {
    // An id of 0 means none was given. The new one follows the highest in use: 3 and 7 give 8, an
    // empty list gives 1.
    if (account.id == 0) {
        const auto highest = std::max_element(accounts.cbegin(), accounts.cend(),
                                              [](const Account& a, const Account& b) { return a.id < b.id; });
        account.id = highest == accounts.cend() ? 1 : highest->id + 1;
    }
    if (account.token.isEmpty()) {
        account.token = randomToken();
    }
    accounts.append(std::move(account));
    return accounts.last();
}

Account* PanelStore::findAccount(qint64 id) {
    return findIn(accounts, [&](const Account& account) { return account.id == id; });
}

Account* PanelStore::findAccountByEmail(const QString& email) {
    return findIn(accounts, [&](const Account& account) {
        return account.email.compare(email, Qt::CaseInsensitive) == 0;
    });
}

Account* PanelStore::findAccountBySubscriptionToken(const QString& token) {
    // Seeded accounts do not pass through addAccount and may have no token, so an empty one must
    // not be searched for: it would match them.
    return token.isEmpty() ? nullptr
                           : findIn(accounts, [&](const Account& account) { return account.token == token; });
}

const Plan* PanelStore::findPlan(qint64 id) const {
    return findIn(plans, [&](const Plan& plan) { return plan.id == id; });
}

Order* PanelStore::findOrder(qint64 userId, const QString& tradeNo) {
    return findIn(orders,
                  [&](const Order& order) { return order.userId == userId && order.tradeNo == tradeNo; });
}

Ticket* PanelStore::findTicket(qint64 userId, qint64 id) {
    return findIn(tickets, [&](const Ticket& ticket) { return ticket.userId == userId && ticket.id == id; });
}

const Invites* PanelStore::findInvites(qint64 userId) const {
    return findIn(invites, [&](const Invites& entry) { return entry.userId == userId; });
}

Invites& PanelStore::invitesOf(qint64 userId) {
    if (Invites* found = findIn(invites, [&](const Invites& entry) { return entry.userId == userId; })) {
        return *found;
    }
    invites.append(Invites{.userId = userId});
    return invites.last();
}

QString PanelStore::issueSession(qint64 userId) {
    const QString token = randomToken();
    m_sessions.insert(token, {.userId = userId});
    return token;
}

// Gives null as well when the session is live but its account is no longer in the list.
Account* PanelStore::sessionAccount(const QString& token) {
    const auto session = m_sessions.constFind(token);
    return session == m_sessions.constEnd() || session->revoked ? nullptr : findAccount(session->userId);
}

void PanelStore::revokeSession(const QString& token) {
    if (const auto session = m_sessions.find(token); session != m_sessions.end()) {
        // The entry is marked, not removed, so that isRevoked can still tell this token from one
        // never issued.
        session->revoked = true;
    }
}

void PanelStore::revokeSessionsOf(qint64 userId) {
    for (Session& session : m_sessions) {
        // The old flag is kept in the expression; without it, revoking one account's sessions
        // would bring back those revoked for others.
        session.revoked = session.revoked || session.userId == userId;
    }
}

bool PanelStore::isRevoked(const QString& token) const {
    // An unknown token yields a default Session, hence false.
    return m_sessions.value(token).revoked;
}

// Revoked sessions are left out, so a new store restored from this treats their tokens as never
// issued.
json::object PanelStore::liveSessions() const {
    json::object sessions;
    for (auto session = m_sessions.cbegin(); session != m_sessions.cend(); ++session) {
        if (!session->revoked) {
            sessions[session.key().toStdString()] = session->userId;
        }
    }
    return sessions;
}

void PanelStore::restoreSessions(const json::object& sessions) {
    for (const auto& [token, userId] : sessions) {
        m_sessions.insert(toQString(token), {.userId = fromJson<qint64>(userId)});
    }
}

QString PanelStore::issueEmailCode(const QString& email) {
    const QString code =
        QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QChar(u'0'));
    // Stored before the callback runs, so the callback can already look the code up.
    setEmailCode(email, code);
    if (onEmailCode) {
        onEmailCode(email, code);
    }
    return code;
}

std::optional<QString> PanelStore::emailCode(const QString& email) const {
    // Every access to the codes lowers the address first; a new one must do the same or it will
    // miss entries.
    const auto code = m_emailCodes.constFind(email.toLower());
    return code == m_emailCodes.constEnd() ? std::nullopt : std::optional<QString>(*code);
}

void PanelStore::setEmailCode(const QString& email, const QString& code) {
    m_emailCodes.insert(email.toLower(), code);
}

void PanelStore::consumeEmailCode(const QString& email) {
    m_emailCodes.remove(email.toLower());
}

QString PanelStore::nextTradeNo() {
    // The counter separates numbers made within the same second. It is padded to at least four
    // digits, so a store's first number ends in 0001.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
           QStringLiteral("%1").arg(++m_tradeSequence, 4, 10, QChar(u'0'));
}

qint64 PanelStore::nextTicketId() const {
    qint64 highest = 0;
    for (const Ticket& ticket : tickets) {
        highest = std::max(highest, ticket.id);
    }
    return highest + 1;
}

// Message ids are unique across all tickets: with messages 1 and 2 in one ticket and 3 in another,
// the next is 4.
qint64 PanelStore::nextTicketMessageId() const {
    qint64 highest = 0;
    for (const Ticket& ticket : tickets) {
        for (const TicketMessage& message : ticket.messages) {
            highest = std::max(highest, message.id);
        }
    }
    return highest + 1;
}

void PanelStore::completeOrder(Order& order) {
    const QDateTime now = QDateTime::currentDateTime();
    // Status and payment time are set before the lookups, so the order counts as completed even
    // when its account or plan is gone.
    order.status = kOrderCompleted;
    order.paidAt = now.toSecsSinceEpoch();
    Account* account = findAccount(order.userId);
    const Plan* plan = findPlan(order.planId);
    if (!account) {
        return;
    }
    const auto resetTraffic = [account] { account->upload = account->download = 0; };
    // Handled before the plan check, since a reset needs only the account.
    if (order.period == u"reset_price") {
        resetTraffic();
        return;
    }
    if (!plan) {
        return;
    }
    // Running means a plan with no end or one still ahead; an end equal to now has expired. This
    // and the renewal test must come before planId and expiredAt are overwritten below.
    const bool running =
        account->planId && (!account->expiredAt || *account->expiredAt > now.toSecsSinceEpoch());
    const bool renewal = running && account->planId == plan->id && account->expiredAt;
    // A new purchase, and a plan that had no end, start with fresh traffic.
    if (!running || !account->expiredAt) {
        resetTraffic();
    }
    account->planId = plan->id;
    // GiB to bytes: 100 becomes 107374182400.
    account->transferEnable = plan->transferEnable << 30;
    if (order.period == u"onetime_price") {
        account->expiredAt = std::nullopt;
        resetTraffic();
        return;
    }
    // A renewal adds the period to the old end; anything else (a new purchase, another plan) starts now.
    const QDateTime from = renewal ? QDateTime::fromSecsSinceEpoch(*account->expiredAt) : now;
    // Calendar months, not fixed days: a monthly renewal of a plan ending on the 15th ends on the
    // 15th of the next month, and a day that month lacks becomes its last day.
    account->expiredAt = from.addMonths(periodMonths(order.period)).toSecsSinceEpoch();
}

// Expects a pending order, as the status is not checked here. A balance of 300 with 200 taken by
// the order returns to 500.
void PanelStore::cancelOrder(Order& order) {
    order.status = kOrderCancelled;
    if (Account* account = findAccount(order.userId)) {
        account->balance += order.balanceAmount;
    }
}

} // namespace nelmo::standin_panel

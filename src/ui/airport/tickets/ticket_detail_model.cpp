/*
 * Loads one ticket, shows its messages as rows and its other data as properties, and sends replies
 * or closes it. Each request runs as a detached coroutine that checks after its wait whether the
 * model still exists. Loads are also numbered, so only the latest one asked for may change what is
 * shown. Replying and closing have separate flags and may overlap. A successful reply reloads the
 * ticket, while a successful close is only signalled.
 */
#include "ui/airport/tickets/ticket_detail_model.h"

#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/airport/tickets/ticket_texts.h"
#include "ui/kit/locale_follow.h"

#include <QPointer>

namespace nelmo {

TicketDetailModel::TicketDetailModel(QObject* parent)
    : TicketDetailModel(TicketLinks::installed(), parent) {}

TicketDetailModel::TicketDetailModel(const TicketLinks& links, QObject* parent)
    : KeyedListModel(parent)
    , m_links(links) {
    // Rows store no translated text: data() picks the author's name at each call, so it is enough
    // to have that role read again.
    retellOnLocaleChange(this, {authorRole});
    // The ticket's state and priority labels.
    onLocaleChange(this, [this] { Q_EMIT stateChanged(); });
}

int TicketDetailModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a message, which has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TicketDetailModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const V2TicketMessage& message = m_rows.at(index.row());
    const AppLocalizations& texts = AppLocalizations::current();
    switch (role) {
    case textRole:
        return message.message;
    case mineRole:
        return message.isMe;
    case authorRole:
        return message.isMe ? texts.ticketUserRole() : texts.ticketAdminRole();
    case timeRole:
        return ticketTimeText(message.createdAt);
    default:
        return {};
    }
}

QHash<int, QByteArray> TicketDetailModel::roleNames() const {
    return {{textRole, "text"}, {mineRole, "mine"}, {authorRole, "author"}, {timeRole, "time"}};
}

void TicketDetailModel::setTicketId(qint64 id) {
    if (m_ticketId != id) {
        m_ticketId = id;
        Q_EMIT ticketIdChanged();
        // An id of 0 or below stands for no ticket and asks the panel for nothing. Setting the
        // same id again does not reload; reload() does that.
        if (m_ticketId > 0) {
            reload();
        }
    }
}

QString TicketDetailModel::title() const {
    return m_detail ? ticketTitleOf(m_detail->ticket) : QString();
}

int TicketDetailModel::stateKind() const {
    return m_detail ? int(ticketStateOf(m_detail->ticket)) : 0;
}

QString TicketDetailModel::stateLabel() const {
    return m_detail ? ticketStateLabel(ticketStateOf(m_detail->ticket)) : QString();
}

int TicketDetailModel::level() const {
    return m_detail ? int(ticketLevelOf(m_detail->ticket.level)) : 0;
}

QString TicketDetailModel::levelLabel() const {
    return m_detail ? ticketLevelLabel(ticketLevelOf(m_detail->ticket.level)) : QString();
}

QString TicketDetailModel::createdText() const {
    return m_detail ? ticketTimeText(m_detail->ticket.createdAt) : QString();
}

// The detail and rows already held stay in place during the load; only the error is cleared.
void TicketDetailModel::reload() {
    m_loading = true;
    m_errorText.clear();
    Q_EMIT stateChanged();
    // Raising the number makes every load still running stale. If loads 1 and 2 are both out and 1
    // answers last, 1 differs from 2 and its answer is dropped.
    runDetached(load(++m_generation), QStringLiteral("loadTicket"));
}

QCoro::Task<void> TicketDetailModel::load(quint64 generation) {
    const QPointer<TicketDetailModel> self(this);
    const std::optional<QString> token = m_links.token();
    std::exception_ptr failure;
    std::optional<V2TicketDetail> detail;
    if (!token) {
        // A missing session takes the same path as a failed request, so both end up in
        // m_errorText.
        failure = std::make_exception_ptr(MessageError(AppLocalizations::current().ticketLoginRequired()));
    } else {
        try {
            V2boardClient client(m_links.api);
            // The ticket id is read before the wait, so a later change of ticket cannot redirect
            // this request.
            auto fetching = client.getTicket(*token, m_ticketId);
            detail = co_await fetching;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The pointer is tested first, since m_generation belongs to the model. A stale load leaves
    // m_loading alone, because the newer load will clear it.
    if (!self || generation != m_generation) {
        co_return;
    }
    m_loading = false;
    if (failure) {
        // m_detail and the rows are left untouched, so a failed reload keeps the ticket last
        // shown.
        m_errorText = describeErrorForUser(failure);
        Q_EMIT stateChanged();
        co_return;
    }
    m_detail = std::move(detail);
    Q_EMIT stateChanged();
    showMessages(m_detail->messages);
    // Emitted once the rows are in place, so a receiver can rely on them.
    Q_EMIT shown();
}

void TicketDetailModel::showMessages(const QList<V2TicketMessage>& messages) {
    const int before = count();
    // Messages are matched by id between the old and new lists. The second function names the
    // roles to refresh for a match: none when the messages are equal, otherwise all four.
    showSnapshot(
        m_rows, messages, [](const V2TicketMessage& message) { return message.id; },
        [](const V2TicketMessage& shownMessage, const V2TicketMessage& next) {
            return shownMessage == next ? QList<int>{} : QList<int>{textRole, mineRole, authorRole, timeRole};
        });
    if (count() != before) {
        Q_EMIT countChanged();
    }
}

// Callers change their own flag and pass the other as it stands. If a close begins during a reply,
// the flags are (true, true); the reply's end then sets (false, true) and the close stays marked.
void TicketDetailModel::setBusy(bool sending, bool closing) {
    if (m_sending != sending || m_closing != closing) {
        m_sending = sending;
        m_closing = closing;
        Q_EMIT busyChanged();
        Q_EMIT stateChanged();
    }
}

void TicketDetailModel::send(const QString& text) {
    const QString trimmed = text.trimmed();
    const std::optional<QString> token = m_links.token();
    // Does nothing, without a notice, while a reply is on its way, for blank text or without a
    // session.
    if (m_sending || trimmed.isEmpty() || !token) {
        return;
    }
    runDetached(reply(*token, trimmed), QStringLiteral("replyTicket"));
}

QCoro::Task<void> TicketDetailModel::reply(QString token, QString text) {
    const QPointer<TicketDetailModel> self(this);
    const TicketLinks& links = m_links;
    setBusy(true, m_closing);
    try {
        V2boardClient client(links.api);
        auto replying = client.replyTicket(token, m_ticketId, text);
        co_await replying;
        if (self) {
            // Signalled only after the panel took the reply, so a receiver that clears the input
            // loses no text on a failure.
            Q_EMIT replySent();
            links.showNotice(AppLocalizations::current().ticketReplyAdded());
            reload();
            Q_EMIT ticketChanged();
        }
    } catch (...) {
        if (self) {
            links.showNotice(describeErrorForUser(std::current_exception()));
        }
    }
    // Tested again because a receiver of the signals above may have destroyed the model. Success
    // and failure both pass here.
    if (self) {
        setBusy(false, m_closing);
    }
}

void TicketDetailModel::close() {
    const std::optional<QString> token = m_links.token();
    if (!canClose() || !token) {
        return;
    }
    runDetached(closeTicket(*token), QStringLiteral("closeTicket"));
}

QCoro::Task<void> TicketDetailModel::closeTicket(QString token) {
    const QPointer<TicketDetailModel> self(this);
    const TicketLinks& links = m_links;
    setBusy(m_sending, true);
    try {
        V2boardClient client(links.api);
        auto closing = client.closeTicket(token, m_ticketId);
        co_await closing;
        if (self) {
            // Nothing is reloaded here, so the state shown stays as it was until someone acts on
            // this signal.
            Q_EMIT ticketClosed();
        }
    } catch (...) {
        if (self) {
            links.showNotice(describeErrorForUser(std::current_exception()));
        }
    }
    if (self) {
        // m_sending is read now, not before the wait, so a reply begun or ended meanwhile keeps
        // its true state.
        setBusy(m_sending, false);
    }
}

} // namespace nelmo

/*
 * Checks the new-ticket fields and sends them to the panel in a detached coroutine. The form is
 * busy from the start of the request to its end, and `done` is emitted only on success. The fields
 * are never cleared here, so a failed attempt can be submitted again.
 */
#include "ui/airport/tickets/new_ticket_form.h"

#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/airport/tickets/ticket_texts.h"

#include <QPointer>

namespace nelmo {

NewTicketForm::NewTicketForm(QObject* parent)
    : NewTicketForm(TicketLinks::installed(), parent) {}

NewTicketForm::NewTicketForm(const TicketLinks& links, QObject* parent)
    : FormBackend(parent)
    , m_links(links) {}

QString NewTicketForm::capped(const QString& text) {
    return capCodePoints(text, kMessageLimit);
}

void NewTicketForm::setMessage(const QString& message) {
    // The cut text is what gets compared, so a change beyond the limit alone emits nothing.
    const QString kept = capped(message);
    if (m_message != kept) {
        m_message = kept;
        Q_EMIT messageChanged();
    }
}

bool NewTicketForm::validate() {
    const AppLocalizations& texts = AppLocalizations::current();
    m_subjectError = m_subject.trimmed().isEmpty() ? texts.ticketSubjectRequired() : QString();
    m_messageError = m_message.trimmed().isEmpty() ? texts.ticketMessageRequired() : QString();
    Q_EMIT validated();
    return m_subjectError.isEmpty() && m_messageError.isEmpty();
}

void NewTicketForm::send() {
    // Without a session the form does not become busy and no request starts.
    const std::optional<QString> token = m_links.token();
    if (!token) {
        m_links.showNotice(AppLocalizations::current().ticketLoginRequired());
        return;
    }
    runDetached(create(*token, m_level, m_message.trimmed(), m_subject.trimmed()),
                QStringLiteral("createTicket"));
}

QCoro::Task<void> NewTicketForm::create(QString token, qint64 level, QString message, QString subject) {
    const QPointer<NewTicketForm> self(this);
    // The links outlive the form, so this reference, unlike members, stays usable after the wait.
    const TicketLinks& links = m_links;
    setBusy(true);
    try {
        V2boardClient client(links.api);
        auto creating = client.createTicket(token, level, message, subject);
        co_await creating;
        if (self) {
            // Busy ends before `done`, whose receiver closes the dialog. The return then skips the
            // clean-up below, which serves failures.
            setBusy(false);
            Q_EMIT done();
        }
        co_return;
    } catch (...) {
        if (self) {
            links.showNotice(describeErrorForUser(std::current_exception()));
        }
    }
    if (self) {
        setBusy(false);
    }
}

} // namespace nelmo

#pragma once

// The new-ticket dialog's form (QML `NewTicketForm`): a subject, a priority (starting on "Important")
// and a description of at most 2000 characters, each a whole code point. The fields are checked when
// the user submits, sent trimmed, and the dialog closes (`done`) once the panel made the ticket. A
// refusal or a missing session shows as a status message and keeps everything typed.

#include "ui/airport/tickets/ticket_links.h"
#include "ui/kit/form_backend.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class NewTicketForm : public FormBackend {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subject MEMBER m_subject NOTIFY subjectChanged)
    // Longer text is cut to the limit as it is set.
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    // 0 normal, 1 important, 2 urgent.
    Q_PROPERTY(int level MEMBER m_level NOTIFY levelChanged)
    Q_PROPERTY(QString subjectError READ subjectError NOTIFY validated)
    Q_PROPERTY(QString messageError READ messageError NOTIFY validated)

public:
    static constexpr int kMessageLimit = 2000;

    explicit NewTicketForm(QObject* parent = nullptr);
    // The links must outlive the form.
    explicit NewTicketForm(const TicketLinks& links, QObject* parent = nullptr);

    QString message() const { return m_message; }
    void setMessage(const QString& message);
    QString subjectError() const { return m_subjectError; }
    QString messageError() const { return m_messageError; }

    // `text` cut to the description's limit.
    Q_INVOKABLE static QString capped(const QString& text);

Q_SIGNALS:
    void subjectChanged();
    void messageChanged();
    void levelChanged();
    void validated();

private:
    bool validate() override;
    void send() override;
    QCoro::Task<void> create(QString token, qint64 level, QString message, QString subject);

    const TicketLinks& m_links;
    QString m_subject;
    QString m_message;
    int m_level = 1;
    QString m_subjectError;
    QString m_messageError;
};

} // namespace nelmo

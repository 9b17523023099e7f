#pragma once

// What the sign-in and registration forms share: the e-mail and password with their checks' errors, the
// panel's token obtained the form's way, then the account accepted (a plan required), the session kept
// and the profiles in step, the plan-exhausted dialog for a used-up free plan, and `done` once signed in.
// A refusal shows in the user's words (the panel's own message). When the form goes while an attempt
// runs, the attempt still keeps the session and syncs the profiles, but nothing more is shown.

#include "ui/airport/account_entry.h"
#include "ui/airport/dialog_wait.h"
#include "ui/kit/form_backend.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nelmo {

class V2boardClient;

class AccountForm : public FormBackend {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY passwordChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY validated)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY validated)

public:
    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }

    // The plan-exhausted dialog closed.
    Q_INVOKABLE void planExhaustedClosed() { m_planExhausted.close(); }

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    // The field checks of the last submit are in the error properties.
    void validated();
    // Show the plan-exhausted dialog; report its closing.
    void planExhaustedShown();

protected:
    // The session token of the form's account; it must not refer to the form, which may go meanwhile.
    using TokenSource = std::function<QCoro::Task<QString>(V2boardClient& client)>;

    AccountForm(AccountServices services, QObject* parent);

    // One attempt, started by `send()`. The profile is labelled with the subscription's e-mail, else
    // `fallbackLabel`.
    QCoro::Task<void> enter(TokenSource tokenSource, QString fallbackLabel);

    QString m_email;
    QString m_password;
    QString m_emailError;
    QString m_passwordError;

private:
    AccountServices m_services;
    DialogWait m_planExhausted;
};

} // namespace nelmo

#pragma once

// The registration form: e-mail, password (at least 8 characters, nothing trimmed), its confirmation
// (the same text, character for character) and an optional invite code, checked when the user submits.
// When the panel creates the account without handing out a token, the form signs in with the same
// e-mail and password. The profile is labelled with the subscription's e-mail, else the one typed.

#include "ui/airport/account_form.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

class RegisterForm : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Airport singleton")
    Q_PROPERTY(QString confirmation MEMBER m_confirmation NOTIFY confirmationChanged)
    Q_PROPERTY(QString inviteCode MEMBER m_inviteCode NOTIFY inviteCodeChanged)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY validated)

public:
    explicit RegisterForm(AccountServices services, QObject* parent = nullptr);

    QString confirmationError() const { return m_confirmationError; }

Q_SIGNALS:
    void confirmationChanged();
    void inviteCodeChanged();

private:
    bool validate() override;
    // The registration.
    void send() override;

    QString m_confirmation;
    QString m_inviteCode;
    QString m_confirmationError;
};

} // namespace nelmo

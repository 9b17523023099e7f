#pragma once

// The sign-in form: e-mail and password checked when the user submits (the e-mail required and holding
// an "@", the password required), then the panel's sign-in with the e-mail trimmed and the password as
// typed; the rest is the account forms' common way.

#include "ui/airport/account_form.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

class LoginForm : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Airport singleton")
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY passwordChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY validated)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY validated)

public:
    explicit LoginForm(AccountServices services, QObject* parent = nullptr);

    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    void validated();

private:
    bool validate() override;
    // The sign-in.
    void send() override;

    QString m_email;
    QString m_password;
    QString m_emailError;
    QString m_passwordError;
};

} // namespace nelmo

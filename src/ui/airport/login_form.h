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

public:
    explicit LoginForm(AccountServices services, QObject* parent = nullptr);

private:
    bool validate() override;
    // The sign-in.
    void send() override;
};

} // namespace nelmo

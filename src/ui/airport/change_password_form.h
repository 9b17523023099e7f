#pragma once

// The change-password page of a signed-in user: the current password, the new one (at least 8
// characters) and its confirmation, checked on submit; after the change the user is signed out
// everywhere (the panel told, the token dropped, local rules kept, profiles deleted) and the interface
// returns to the sign-in page. Unlike the sign-in and sign-up forms, every field is checked and sent
// without the white space around it: a password set here never carries a stray blank.

#include "ui/airport/account_entry.h"
#include "ui/kit/form_backend.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class AirportAuthBridge;

class ChangePasswordForm : public FormBackend {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Airport singleton")
    Q_PROPERTY(QString currentPassword MEMBER m_currentPassword NOTIFY currentPasswordChanged)
    Q_PROPERTY(QString newPassword MEMBER m_newPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(QString confirmation MEMBER m_confirmation NOTIFY confirmationChanged)
    Q_PROPERTY(QString currentPasswordError READ currentPasswordError NOTIFY validated)
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY validated)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY validated)

public:
    // Everything given must outlive the form.
    ChangePasswordForm(AccountServices services, AirportAuthBridge& bridge, QObject* parent = nullptr);

    QString currentPasswordError() const { return m_currentPasswordError; }
    QString newPasswordError() const { return m_newPasswordError; }
    QString confirmationError() const { return m_confirmationError; }

Q_SIGNALS:
    void currentPasswordChanged();
    void newPasswordChanged();
    void confirmationChanged();
    void validated();
    // A message for the bar at the bottom of the window.
    void message(const QString& text);

private:
    bool validate() override;
    // The change; `busy` stays set after it, since the page goes with the home frame.
    void send() override;
    QCoro::Task<void> change(QString currentPassword, QString newPassword);

    AccountServices m_services;
    AirportAuthBridge& m_bridge;
    QString m_currentPassword;
    QString m_newPassword;
    QString m_confirmation;
    QString m_currentPasswordError;
    QString m_newPasswordError;
    QString m_confirmationError;
};

} // namespace nelmo

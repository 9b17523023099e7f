#pragma once

// The password-reset dialog: a code e-mailed on request (then 60 s before the next one may be asked
// for, counted down each second), and the new password set with that code. Nobody is signed in by it.
// The e-mail is checked for the code request in the banner; all four fields are checked when the
// reset is submitted. The screen shows `toast` texts and closes the dialog on `done`; a new dialog
// starts without a cooldown. `busy` covers the reset, `sending` the code request.

#include "common/timer_source.h"
#include "ui/kit/form_backend.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class PanelApi;

class ResetPasswordForm : public FormBackend {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Airport singleton")
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(QString code MEMBER m_code NOTIFY codeChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation MEMBER m_confirmation NOTIFY confirmationChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY validated)
    Q_PROPERTY(QString codeError READ codeError NOTIFY validated)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY validated)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY validated)
    Q_PROPERTY(bool sending READ sending NOTIFY stateChanged)
    Q_PROPERTY(int cooldown READ cooldown NOTIFY stateChanged)
    Q_PROPERTY(bool canSendCode READ canSendCode NOTIFY stateChanged)
    Q_PROPERTY(QString sendCodeLabel READ sendCodeLabel NOTIFY stateChanged)

public:
    // `api` must outlive the form; `initialEmail` is the sign-in form's e-mail, trimmed.
    explicit ResetPasswordForm(PanelApi& api, QString initialEmail = {}, QObject* parent = nullptr);
    ~ResetPasswordForm() override;

    QString emailError() const { return m_emailError; }
    QString codeError() const { return m_codeError; }
    QString passwordError() const { return m_passwordError; }
    QString confirmationError() const { return m_confirmationError; }
    bool sending() const { return m_sending; }
    // Whole seconds before another code may be asked for.
    int cooldown() const { return m_cooldown; }
    bool canSendCode() const { return !m_sending && !busy() && m_cooldown == 0; }
    // "Send code", or "Resend in <seconds>s" during the cooldown.
    QString sendCodeLabel() const;

    // Asks the panel to e-mail a code; nothing unless canSendCode.
    Q_INVOKABLE void sendCode();

Q_SIGNALS:
    void emailChanged();
    void codeChanged();
    void passwordChanged();
    void confirmationChanged();
    void validated();
    // Sending, the cooldown, and with `busyChanged` what depends on it.
    void stateChanged();
    void toast(const QString& text);

private:
    QCoro::Task<void> requestCode(QString email);
    bool validate() override;
    // Sets the new password.
    void send() override;
    QCoro::Task<void> reset(QString email, qint64 code, QString password);
    void startCooldown();
    void tick();

    PanelApi& m_api;
    QString m_email;
    QString m_code;
    QString m_password;
    QString m_confirmation;
    QString m_emailError;
    QString m_codeError;
    QString m_passwordError;
    QString m_confirmationError;
    bool m_sending = false;
    int m_cooldown = 0;
    std::optional<TimerId> m_tick;
};

// A verification code as the panel takes it: a 64-bit whole number, white space around allowed, a
// sign, decimal or after "0x" hexadecimal; none otherwise.
std::optional<qint64> parseVerificationCode(const QString& text);

} // namespace nelmo

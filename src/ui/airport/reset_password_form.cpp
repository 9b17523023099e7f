/*
 * Runs two independent requests for the reset dialog: one asks for a code by e-mail, the other
 * sets the new password with it. Each is a coroutine that marks its own flag, waits for the panel
 * and touches the form afterwards only if it still exists. A sent code starts a countdown driven
 * by a chain of one-second timers, and no further code can be asked for until it reaches 0. A
 * reset needs fields that passed validate(), because send() relies on the code being readable.
 */
#include "ui/airport/reset_password_form.h"

#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "ui/airport/auth_field_checks.h"
#include "ui/kit/locale_follow.h"

#include <QPointer>

namespace nelmo {
namespace {

constexpr int kCooldownSeconds = 60;

} // namespace

// The sign and the "0x" are taken off by hand, as toLongLong() is given a fixed base. " -0x1F "
// becomes "1F" in base 16, so 31, returned as -31; "010" stays decimal and gives 10.
std::optional<qint64> parseVerificationCode(const QString& text) {
    QStringView digits = QStringView(text).trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    }
    // A second sign or white space after the first is not a number.
    if (digits.isEmpty() || !digits.front().isLetterOrNumber()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, base);
    if (!ok) {
        return std::nullopt;
    }
    // The value is not negative here, since a second sign was refused, so negating it cannot
    // overflow.
    return negative ? -value : value;
}

ResetPasswordForm::ResetPasswordForm(PanelApi& api, QString initialEmail, QObject* parent)
    : FormBackend(parent)
    , m_api(api)
    , m_email(std::move(initialEmail)) {
    // canSendCode() depends on busy(), so its readers must hear of that change as well.
    connect(this, &FormBackend::busyChanged, this, &ResetPasswordForm::stateChanged);
    // The send button's label.
    onLocaleChange(this, [this] { Q_EMIT stateChanged(); });
}

ResetPasswordForm::~ResetPasswordForm() {
    // The pending timer's callback holds a bare `this` and must not fire after the form is gone.
    if (m_tick) {
        timerSource().cancel(*m_tick);
    }
}

QString ResetPasswordForm::sendCodeLabel() const {
    const AppLocalizations& texts = AppLocalizations::current();
    return m_cooldown == 0 ? texts.forgotPasswordSendCode() : texts.forgotPasswordResendIn(m_cooldown);
}

void ResetPasswordForm::sendCode() {
    if (!canSendCode()) {
        return;
    }
    const QString email = m_email.trimmed();
    if (!emailFieldError(email).isEmpty()) {
        showError([email] { return emailFieldError(email); });
        return;
    }
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle,
    // which is why the e-mail is passed by value.
    requestCode(email);
}

QCoro::Task<void> ResetPasswordForm::requestCode(QString email) {
    const QPointer<ResetPasswordForm> self(this);
    // Set before the first wait, so a second press is refused by canSendCode().
    m_sending = true;
    Q_EMIT stateChanged();
    setErrorText({});
    std::exception_ptr failure;
    try {
        V2boardClient client(m_api);
        auto sending = client.sendEmailCode(email);
        co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    // The form may have been destroyed during the wait; no member may be touched before this test.
    if (!self) {
        co_return;
    }
    if (failure) {
        showError([failure] { return describeErrorForUser(failure); });
    } else {
        Q_EMIT toast(AppLocalizations::current().forgotPasswordCodeSent());
        // The cooldown starts before `sending` is cleared, so the button does not become available
        // in between; the signal below announces both. After a failure no cooldown starts and the
        // user may ask again at once.
        startCooldown();
    }
    m_sending = false;
    Q_EMIT stateChanged();
}

void ResetPasswordForm::send() {
    // Must follow a validate() that returned true: it uses the same parser, so the optional holds
    // a value here.
    reset(m_email.trimmed(), *parseVerificationCode(m_code), m_password);
}

QCoro::Task<void> ResetPasswordForm::reset(QString email, qint64 code, QString password) {
    const QPointer<ResetPasswordForm> self(this);
    setBusy(true);
    setErrorText({});
    std::exception_ptr failure;
    try {
        V2boardClient client(m_api);
        auto resetting = client.resetPasswordWithEmailCode(email, code, password);
        co_await resetting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (failure) {
        showError([failure] { return describeErrorForUser(failure); });
        co_return;
    }
    Q_EMIT toast(AppLocalizations::current().forgotPasswordSuccess());
    // Comes last, with no use of the form after it, because the screen closes the dialog on this
    // signal.
    Q_EMIT done();
}

bool ResetPasswordForm::validate() {
    const AppLocalizations& texts = AppLocalizations::current();
    m_emailError = emailFieldError(m_email);
    // Tests whether a number was read, not its value, so the code "0" passes.
    m_codeError = parseVerificationCode(m_code) ? QString() : texts.forgotPasswordCodeInvalid();
    m_passwordError = newPasswordFieldError(m_password);
    m_confirmationError = m_confirmation == m_password ? QString() : texts.passwordMismatch();
    Q_EMIT validated();
    return m_emailError.isEmpty() && m_codeError.isEmpty() && m_passwordError.isEmpty() &&
           m_confirmationError.isEmpty();
}

void ResetPasswordForm::startCooldown() {
    if (m_tick) {
        timerSource().cancel(*m_tick);
    }
    m_cooldown = kCooldownSeconds;
    m_tick = timerSource().start(std::chrono::seconds(1), [this] { tick(); });
}

void ResetPasswordForm::tick() {
    // Each tick starts the next one: from 60 to 59 a timer follows, from 1 to 0 none does and the
    // id is cleared. So m_tick names a timer only while one is pending.
    --m_cooldown;
    m_tick = m_cooldown > 0 ? std::optional(timerSource().start(std::chrono::seconds(1), [this] { tick(); }))
                            : std::nullopt;
    Q_EMIT stateChanged();
}

} // namespace nelmo

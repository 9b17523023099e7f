// The password-reset dialog over the stand-in panel: the code requested for a checked e-mail (the
// banner, not the field, refuses one), the 60 s cooldown counted down in virtual time and not started
// by a failed request, the code read as a number, and the reset with its toast or the panel's words.

#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/sign_in_world.h"
#include "support/virtual_time.h"
#include "ui/airport/reset_password_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

// Counts the code requests, which shows that a bad e-mail and a running cooldown send none.
const QString kSendCodePath = QStringLiteral("/passport/comm/sendEmailVerify");
const QString kResetPath = QStringLiteral("/passport/auth/forget");

} // namespace

// The form has two separate actions: sendCode(), watched through sending(), and the reset by
// submit(), watched through busy(). Both run asynchronously against the panel and share one banner
// text, errorText(). Every test and data row gets a fresh world and form, so no code or cooldown
// carries over.
class TestResetPasswordForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SignInWorld> m_world;
    // Starts out with the paid account's e-mail, so tests that do not set one ask for that
    // account's code.
    std::unique_ptr<ResetPasswordForm> m_form;

    // Waits for the request to end. Tests that expect no request call the form's own sendCode()
    // instead and check at once.
    void sendCode() {
        m_form->sendCode();
        QVERIFY(test::waitUntil([&] { return !m_form->sending(); }, 20000));
    }
    void fillReset(const QString& code, const QString& password, const QString& confirmation) {
        m_form->setProperty("code", code);
        m_form->setProperty("password", password);
        m_form->setProperty("confirmation", confirmation);
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::SignInWorld>();
        m_form = std::make_unique<ResetPasswordForm>(m_world->client.api, test::kPaidAccount);
    }
    void cleanup() {
        // The language test leaves Russian loaded, while initTestCase() runs only once, so English
        // is put back for the next test.
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        // The form uses the world's API client, so it is released first.
        m_form.reset();
        m_world.reset();
    }

    // The e-mail is trimmed before the check, so two spaces count as empty and not as invalid.
    void theCodeRequestChecksTheEmailInTheBanner_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("empty") << "  "
                               << "Please enter your email";
        QTest::newRow("no at sign") << "demo"
                                    << "Please enter a valid email";
    }
    void theCodeRequestChecksTheEmailInTheBanner() {
        QFETCH(QString, email);
        QFETCH(QString, errorText);
        m_form->setProperty("email", email);
        m_form->sendCode();
        QCOMPARE(m_form->errorText(), errorText);
        // The field's own error stays empty, because the code request reports a bad e-mail only in
        // the banner.
        QCOMPARE(m_form->emailError(), QString());
        QVERIFY(!m_form->sending());
        QCOMPARE(m_world->panel.journal().count("POST", kSendCodePath), 0);
    }

    // The sign-in screens offer the language: a shown refusal and the button read in the new one.
    void theBannerAndTheButtonFollowTheLanguage() {
        m_form->setProperty("email", QStringLiteral("demo"));
        // Produces a refusal in English first, so that there is a shown text to translate.
        m_form->sendCode();
        // Created after the refusal, so the one signal expected below can only come from the
        // change of language.
        QSignalSpy stateTold(m_form.get(), &ResetPasswordForm::stateChanged);
        const AppLocalizations& russian = AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        QCOMPARE(m_form->errorText(), russian.emailInvalid());
        QCOMPARE(stateTold.size(), 1);
        QCOMPARE(m_form->sendCodeLabel(), russian.forgotPasswordSendCode());
    }

    void aSentCodeStartsTheCooldown() {
        // Stands before the code is sent, so that the cooldown runs on the virtual clock and the
        // test need not wait a real minute.
        test::VirtualTime time;
        QSignalSpy toasts(m_form.get(), &ResetPasswordForm::toast);
        QCOMPARE(m_form->sendCodeLabel(), QStringLiteral("Send code"));
        sendCode();
        QCOMPARE(toasts.value(0).value(0).toString(), QStringLiteral("Verification code sent."));
        QVERIFY(m_world->panel.store().emailCode(test::kPaidAccount));
        QCOMPARE(m_form->sendCodeLabel(), QStringLiteral("Resend in 60s"));
        QVERIFY(!m_form->canSendCode());
        // 59 of the 60 seconds pass, which leaves the label at its last second.
        time.advance(std::chrono::seconds(59));
        QCOMPARE(m_form->sendCodeLabel(), QStringLiteral("Resend in 1s"));
        // Called during the cooldown it must do nothing, so the journal still holds the one
        // request from before.
        m_form->sendCode();
        QCOMPARE(m_world->panel.journal().count("POST", kSendCodePath), 1);
        time.advance(std::chrono::seconds(1));
        QCOMPARE(m_form->cooldown(), 0);
        QCOMPARE(m_form->sendCodeLabel(), QStringLiteral("Send code"));
        QVERIFY(m_form->canSendCode());
    }

    void aFailedCodeRequestStartsNoCooldown() {
        // Replaces the panel's answer to the code request by an error with a message. The message
        // goes to the banner, and the user may try again at once.
        m_world->panel.faults().queue(
            kSendCodePath,
            Fault{.status = 500, .body = test::q("{'message':'Too many requests, please try again later'}")});
        sendCode();
        QCOMPARE(m_form->errorText(), QStringLiteral("Too many requests, please try again later"));
        QCOMPARE(m_form->cooldown(), 0);
    }

    // White space around the number is dropped. Leading zeros do not make it octal, so "000123" is
    // 123, while the 0x prefix is understood and "0x1F" is 31. A minus sign is accepted once, and
    // any other character leaves no value.
    void theCodeIsReadAsANumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("code");
        QTest::newRow("white space around") << " 123456 " << std::optional<qint64>(123456);
        QTest::newRow("leading zeros") << "000123" << std::optional<qint64>(123);
        QTest::newRow("hexadecimal") << "0x1F" << std::optional<qint64>(31);
        QTest::newRow("sign") << "-5" << std::optional<qint64>(-5);
        QTest::newRow("letters") << "12a" << std::optional<qint64>();
        QTest::newRow("two signs") << "--5" << std::optional<qint64>();
        QTest::newRow("empty") << " " << std::optional<qint64>();
    }
    void theCodeIsReadAsANumber() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, code);
        QCOMPARE(parseVerificationCode(text), code);
    }

    void theResetSendsTheCodeAsANumber() {
        sendCode();
        // The code is read from the panel's store, where it is present because the helper above
        // waited for the request to finish.
        const QString code = *m_world->panel.store().emailCode(test::kPaidAccount);
        QSignalSpy done(m_form.get(), &ResetPasswordForm::done);
        // Created after the code was sent, so the toast about the sent code is not in this spy.
        QSignalSpy toasts(m_form.get(), &ResetPasswordForm::toast);
        fillReset(QStringLiteral(" ") + code + QStringLiteral(" "), QStringLiteral("new pass 1"),
                  QStringLiteral("new pass 1"));
        m_form->submit();
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
        QCOMPARE(m_form->errorText(), QString());
        QCOMPARE(done.size(), 1);
        QCOMPARE(toasts.last().value(0).toString(), QStringLiteral("Password updated. You can sign in now."));
        const json::value body = m_world->panel.journal().last(kResetPath)->jsonBody();
        // The code must be an integer in the body; sent as a string it would fail here, even with
        // the same digits.
        QCOMPARE(body.at("email_code").as_int64(), code.toLongLong());
        QCOMPARE(body.at("password").as_string(), "new pass 1");
    }

    // An empty answer lets the panel judge the code itself, and its message is shown. The second
    // row replaces the answer by a failure without a message, for which the form has a text of its
    // own.
    void refusalsShowInTheBanner_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("wrong code") << "1" << QByteArray() << "Incorrect email verification code";
        QTest::newRow("refused without message") << "1" << test::q("{'status':'fail'}") << "Reset failed";
    }
    void refusalsShowInTheBanner() {
        QFETCH(QString, code);
        QFETCH(QByteArray, answer);
        QFETCH(QString, errorText);
        // Only a row with an answer queues a fault, since an empty body would otherwise replace
        // the panel's real reply.
        if (!answer.isEmpty()) {
            m_world->panel.faults().queue(kResetPath, Fault{.body = answer});
        }
        QSignalSpy done(m_form.get(), &ResetPasswordForm::done);
        fillReset(code, QStringLiteral("new pass 1"), QStringLiteral("new pass 1"));
        m_form->submit();
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
        QCOMPARE(m_form->errorText(), errorText);
        QCOMPARE(done.size(), 0);
    }

    // All three fields are wrong at once, and each gets its own error: the check does not stop at
    // the first. "12a" is not a number, "short" has five characters, and "other" differs from it.
    void invalidFieldsSendNothing() {
        fillReset(QStringLiteral("12a"), QStringLiteral("short"), QStringLiteral("other"));
        m_form->submit();
        QCOMPARE(m_form->codeError(), QStringLiteral("Enter a valid verification code."));
        QCOMPARE(m_form->passwordError(), QStringLiteral("Password must be at least 8 characters"));
        QCOMPARE(m_form->confirmationError(), QStringLiteral("The two passwords do not match"));
        QVERIFY(!m_form->busy());
        QCOMPARE(m_world->panel.journal().count("POST", kResetPath), 0);
    }
};

QTEST_MAIN(TestResetPasswordForm)
#include "tst_reset_password_form.moc"

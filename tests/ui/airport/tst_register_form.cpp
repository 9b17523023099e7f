// The registration form over the stand-in panel: its checks on submit (length, confirmation character
// for character), the invite code sent only when given, the panel's refusals in its words, and an
// account created without a token signed in with the same e-mail and password.

#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/sign_in_world.h"
#include "ui/airport/register_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

// Registering normally needs no separate sign-in request, so an entry under this path shows that
// the form has signed in on its own.
const QString kSignInPath = QStringLiteral("/passport/auth/login");
// An address the panel does not know yet, so that registering it succeeds.
const QString kNewAccount = QStringLiteral("new@example.com");

} // namespace

// Each test, and each data row, has its own panel world, so an account registered in one does not
// count as taken in the next. A test fills the form, submits, waits until busy() ends, and then
// compares the form's errors with the requests in the panel's journal and with the token and
// profiles kept by the world.
class TestRegisterForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SignInWorld> m_world;
    // Uses the world's services, so it is created after the world and released before it.
    std::unique_ptr<RegisterForm> m_form;

    // Sets the values just as given, spaces included, so that any trimming seen in a request was
    // done by the form. The invite code may be left out and is then empty.
    void fill(const QString& email, const QString& password, const QString& confirmation,
              const QString& inviteCode = {}) {
        m_form->setProperty("email", email);
        m_form->setProperty("password", password);
        m_form->setProperty("confirmation", confirmation);
        m_form->setProperty("inviteCode", inviteCode);
    }
    void submit() {
        m_form->submit();
        // The wait covers everything the form does after submit(), including the sign-in that may
        // follow the registration.
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::SignInWorld>();
        m_form = std::make_unique<RegisterForm>(m_world->services());
    }
    void cleanup() {
        m_form.reset();
        m_world.reset();
    }

    // Seven characters fail and eight pass. The confirmation is compared without trimming, so
    // "12345678 " and "12345678" differ. With both fields empty only the password is reported,
    // since the confirmation equals it.
    void fieldsAreCheckedOnSubmit_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("confirmationError");
        QTest::newRow("seven characters") << "1234567"
                                          << "1234567"
                                          << "Password must be at least 8 characters"
                                          << "";
        QTest::newRow("eight characters") << "12345678"
                                          << "12345678"
                                          << ""
                                          << "";
        QTest::newRow("confirmation differs") << "12345678"
                                              << "12345679"
                                              << ""
                                              << "The two passwords do not match";
        QTest::newRow("trailing space must be matched") << "12345678 "
                                                        << "12345678"
                                                        << ""
                                                        << "The two passwords do not match";
        QTest::newRow("empty") << ""
                               << ""
                               << "Please enter your password"
                               << "";
    }
    void fieldsAreCheckedOnSubmit() {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, passwordError);
        QFETCH(QString, confirmationError);
        fill(kNewAccount, password, confirmation);
        m_form->submit();
        QCOMPARE(m_form->property("passwordError").toString(), passwordError);
        QCOMPARE(m_form->property("confirmationError").toString(), confirmationError);
        const bool valid = passwordError.isEmpty() && confirmationError.isEmpty();
        // The checks are done within submit(), so a form with an error never becomes busy.
        QCOMPARE(m_form->busy(), valid);
        // Returns at once for a refused form; for a valid one it lets the request reach the
        // journal before the count.
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
        QCOMPARE(m_world->panel.journal().count("POST", test::kRegisterPath), valid ? 1 : 0);
    }

    // A code of spaces only counts as not given, while one with spaces around it is still sent.
    void registrationSignsTheNewAccountIn_data() {
        QTest::addColumn<QString>("inviteCode");
        QTest::addColumn<bool>("inviteSent");
        QTest::newRow("without invite code") << "   " << false;
        QTest::newRow("with invite code") << " NELMODEMO " << true;
    }
    void registrationSignsTheNewAccountIn() {
        QFETCH(QString, inviteCode);
        QFETCH(bool, inviteSent);
        QSignalSpy done(m_form.get(), &RegisterForm::done);
        // The e-mail gets a leading space that must not be sent, and the password an inner one
        // that must be.
        fill(QStringLiteral(" ") + kNewAccount, QStringLiteral("secret 12"), QStringLiteral("secret 12"),
             inviteCode);
        submit();
        QCOMPARE(m_form->errorText(), QString());
        const json::value body = m_world->panel.journal().last(test::kRegisterPath)->jsonBody();
        QCOMPARE(body.at("email").as_string(), "new@example.com");
        QCOMPARE(body.at("password").as_string(), "secret 12");
        // Without a code the key itself is missing from the body; an empty value under it would
        // fail here.
        QCOMPARE(body.as_object().contains("invite_code"), inviteSent);
        QVERIFY(m_world->storedToken());
        // The token and the profile show that registering ends in the same state as signing in.
        QCOMPARE(m_world->host.list.size(), 1);
        QCOMPARE(done.size(), 1);
    }

    void anAccountCreatedWithoutTokenIsSignedIn() {
        // The panel creates the account but answers without a token.
        m_world->panel.faults().queue(test::kRegisterPath,
                                      Fault{.body = test::q("{'data':true}"), .stillHandled = true});
        fill(kNewAccount, QStringLiteral("password123"), QStringLiteral("password123"));
        submit();
        QCOMPARE(m_form->errorText(), QString());
        // An entry here proves the second step: lacking a token in the answer, the form signed in
        // with the e-mail and password just registered.
        const auto signIn = m_world->panel.journal().last(kSignInPath);
        QVERIFY(signIn);
        QCOMPARE(signIn->jsonBody().at("email").as_string(), "new@example.com");
        QCOMPARE(signIn->jsonBody().at("password").as_string(), "password123");
        QVERIFY(m_world->storedToken());
    }

    // Both refusals come from the panel and not from the form's own checks, so the fields are
    // otherwise valid.
    void refusalsShowThePanelsWords_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("inviteCode");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("e-mail taken") << test::kPaidAccount << ""
                                      << "Email already exists";
        QTest::newRow("unknown invite code") << kNewAccount << "NOPE"
                                             << "Invalid invitation code";
    }
    void refusalsShowThePanelsWords() {
        QFETCH(QString, email);
        QFETCH(QString, inviteCode);
        QFETCH(QString, errorText);
        fill(email, QStringLiteral("password123"), QStringLiteral("password123"), inviteCode);
        submit();
        QCOMPARE(m_form->errorText(), errorText);
        // A refused registration must not go on to the sign-in meant for accounts created without
        // a token.
        QCOMPARE(m_world->panel.journal().count("POST", kSignInPath), 0);
        QCOMPARE(m_world->storedToken(), std::nullopt);
    }
};

QTEST_MAIN(TestRegisterForm)
#include "tst_register_form.moc"

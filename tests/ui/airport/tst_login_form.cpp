// The sign-in form over the stand-in panel: fields checked on submit only, the e-mail trimmed and the
// password sent as typed, the panel's refusal in its own words, an account without a plan refused
// before its token is kept, the plan-exhausted dialog after the profiles are in step, one sign-in at a
// time, and a form gone mid-sign-in that still keeps the session.

#include "l10n/app_localizations.h"
#include "support/sign_in_world.h"
#include "ui/airport/login_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

// Finds the sign-in requests in the panel's journal, either to count them or to read the body that
// was sent.
const QString kLoginPath = QStringLiteral("/passport/auth/login");

} // namespace

// Each test, and each data row, gets its own world and form, so journal counts, the stored token
// and the profile list start fresh. The form works asynchronously: submit() returns at once,
// busy() tells whether a sign-in is running, and the results are then read from the form, from its
// signals and from the world.
class TestLoginForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SignInWorld> m_world;
    // Built from the world's services, so it is declared after the world and released before it.
    std::unique_ptr<LoginForm> m_form;

    // Writes through the property system by name, so the strings must match the form's own
    // property names.
    void fill(const QString& email, const QString& password) {
        m_form->setProperty("email", email);
        m_form->setProperty("password", password);
    }
    // Submits and waits until the sign-in has ended.
    void submit() {
        m_form->submit();
        // The request ends in the event loop, so the outcome can be read only after this wait.
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::SignInWorld>();
        m_form = std::make_unique<LoginForm>(m_world->services());
    }
    // The form goes first because it was built on services that belong to the world.
    void cleanup() {
        m_form.reset();
        m_world.reset();
    }

    // An empty pair of errors marks a row as valid. An e-mail needs no more than an at sign, so
    // "a@" and "a b@c" pass; one of spaces counts as empty, while a password of three spaces
    // counts as given.
    void fieldsAreCheckedOnSubmit_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("both empty") << "  "
                                    << ""
                                    << "Please enter your email"
                                    << "Please enter your password";
        QTest::newRow("no at sign") << "demo.example.com"
                                    << "x"
                                    << "Please enter a valid email"
                                    << "";
        QTest::newRow("at sign and nothing after") << "a@"
                                                   << "x"
                                                   << ""
                                                   << "";
        QTest::newRow("spaces inside") << "a b@c"
                                       << "   "
                                       << ""
                                       << "";
    }
    void fieldsAreCheckedOnSubmit() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        fill(email, password);
        // Filling in a bad value shows no error yet; the check belongs to submit().
        QCOMPARE(m_form->emailError(), QString());
        m_form->submit();
        QCOMPARE(m_form->emailError(), emailError);
        QCOMPARE(m_form->passwordError(), passwordError);
        const bool valid = emailError.isEmpty() && passwordError.isEmpty();
        // The checks run inside submit(), so busy() already tells, before any waiting, whether a
        // request was started.
        QCOMPARE(m_form->busy(), valid);
        if (valid) {
            // The started request is allowed to finish before cleanup() takes the form and the
            // world apart.
            QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
        } else {
            QCOMPARE(m_world->panel.journal().count("POST", kLoginPath), 0);
        }
    }

    void signInKeepsTheSessionAndSyncsTheProfiles() {
        QSignalSpy done(m_form.get(), &LoginForm::done);
        // The spaces added on both sides must be gone from the e-mail in the request body checked
        // below.
        fill(QStringLiteral("  ") + test::kPaidAccount + QStringLiteral(" "), test::kDemoPassword);
        submit();
        QCOMPARE(m_form->errorText(), QString());
        QCOMPARE(done.size(), 1);
        const auto request = m_world->panel.journal().last(kLoginPath);
        // The journal may hold no such request, so this is checked before the body is read.
        QVERIFY(request);
        QCOMPARE(request->jsonBody().at("email").as_string(), "demo@example.com");
        QVERIFY(m_world->storedToken());
        QCOMPARE(m_world->host.list.size(), 1);
        QCOMPARE(m_world->host.list.first().label, test::kPaidAccount);
    }

    // The padded password goes out with its spaces and is refused. A wrong password and an unknown
    // account give the same text, while the account without a plan has valid credentials and is
    // refused for the missing plan.
    void refusalsShowThePanelsWords_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("wrong password") << test::kPaidAccount << "  password123  "
                                        << "Incorrect email or password";
        QTest::newRow("unknown account") << "nobody@example.com"
                                         << "password123"
                                         << "Incorrect email or password";
        QTest::newRow("no plan") << test::kPlanlessAccount << "password123"
                                 << "This account has no active plan. Please activate a plan on our website.";
    }
    void refusalsShowThePanelsWords() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, errorText);
        QSignalSpy done(m_form.get(), &LoginForm::done);
        fill(email, password);
        submit();
        QCOMPARE(m_form->errorText(), errorText);
        // A refusal must leave nothing behind: no done signal, no token and no profile, also for
        // the account without a plan.
        QCOMPARE(done.size(), 0);
        QCOMPARE(m_world->storedToken(), std::nullopt);
        QVERIFY(m_world->host.list.isEmpty());
        // The fields keep their text for the next attempt.
        QCOMPARE(m_form->property("password").toString(), password);
    }

    // The sign-in stops halfway here: the profiles are synced, the dialog is announced, and done
    // follows only once planExhaustedClosed() reports the dialog gone.
    void aUsedUpFreePlanShowsItsDialogBeforeTheHomeFrame() {
        QSignalSpy exhausted(m_form.get(), &LoginForm::planExhaustedShown);
        QSignalSpy done(m_form.get(), &LoginForm::done);
        fill(test::kUsedUpFreeAccount, test::kDemoPassword);
        m_form->submit();
        // The wait is for the dialog's signal and not for busy() to end, because the form stays
        // busy as long as the dialog is open.
        QVERIFY(test::waitUntil([&] { return exhausted.size() == 1; }, 20000));
        QCOMPARE(m_world->host.list.size(), 1);
        QVERIFY(m_form->busy());
        QCOMPARE(done.size(), 0);
        // Closing the dialog finishes the sign-in within this call, so done and busy() are checked
        // without another wait.
        m_form->planExhaustedClosed();
        QCOMPARE(done.size(), 1);
        QVERIFY(!m_form->busy());
    }

    // The second call comes while the first request is still out. Counting after the form is idle
    // again would also catch a request that had started late.
    void aSecondSubmitWhileBusyIsIgnored() {
        fill(test::kPaidAccount, test::kDemoPassword);
        m_form->submit();
        m_form->submit();
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
        QCOMPARE(m_world->panel.journal().count("POST", kLoginPath), 1);
    }

    void aFormGoneMidSignInStillKeepsTheSession() {
        fill(test::kPaidAccount, test::kDemoPassword);
        m_form->submit();
        // Destroys the form with its request still pending. From here on there is no busy() to
        // ask, so the end of the sign-in is seen in the world's profile list instead.
        m_form.reset();
        QVERIFY(test::waitUntil([&] { return m_world->host.list.size() == 1; }, 20000));
        QVERIFY(m_world->storedToken());
    }
};

QTEST_MAIN(TestLoginForm)
#include "tst_login_form.moc"

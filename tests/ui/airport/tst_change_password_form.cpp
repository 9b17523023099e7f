// The change-password page over the stand-in panel: its checks on submit, no request without a
// session, the panel's refusal in its words, and a change that signs the user out everywhere and
// returns to the sign-in page; the passwords go without the blanks around them, and the new one signs
// in afterwards.

#include "airport/v2board_client.h"
#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/sign_in_world.h"
#include "ui/airport/change_password_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

// Used both to count the requests in the journal and to queue the refusal, so the fault lands on
// the same path the counts watch.
const QString kChangePath = QStringLiteral("/user/changePassword");

} // namespace

// Each test fills the form, submits it, then reads two sides: the form's own error texts and busy
// flag, and the panel's journal with the stored session. The first side tells what the user sees,
// the second whether a request really went out.
class TestChangePasswordForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SignInWorld> m_world;
    // Built from the world's services and bridge, so it must go before the world does; the
    // declaration order gives the same sequence on destruction.
    std::unique_ptr<ChangePasswordForm> m_form;

    // Sets the fields through Qt properties by name. A misspelt name would still compile:
    // setProperty would add a dynamic property and the form's field would stay empty.
    void fill(const QString& current, const QString& next, const QString& confirmation) {
        m_form->setProperty("currentPassword", current);
        m_form->setProperty("newPassword", next);
        m_form->setProperty("confirmation", confirmation);
    }
    // Signed in with a profile, as the account view finds it.
    void signIn() {
        const QString token = m_world->panel.signIn(test::kPaidAccount);
        // Waits for the account to be entered, so a test starts with a stored token and a profile;
        // their absence after a password change then proves something.
        test::await(enterAccount(m_world->services(), token, {}));
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    // Runs before each data row too, so the journal counts start from zero and a password changed
    // by one test is not carried into the next.
    void init() {
        m_world = std::make_unique<test::SignInWorld>();
        m_form = std::make_unique<ChangePasswordForm>(m_world->services(), m_world->client.bridge);
    }
    void cleanup() {
        m_form.reset();
        m_world.reset();
    }

    void fieldsAreCheckedOnSubmit_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QStringList>("errors");
        // A single blank counts as empty, just like the empty confirmation, and all three errors
        // are given at once instead of stopping at the first.
        QTest::newRow("all blank") << " "
                                   << " "
                                   << ""
                                   << QStringList{"Please enter current password",
                                                  "Please enter new password",
                                                  "Please re-enter new password"};
        // One short of the minimum of eight. The confirmation matches, so its error stays empty.
        QTest::newRow("seven characters")
            << "password123"
            << "abcdefg"
            << "abcdefg" << QStringList{"", "Password must be at least 8 characters", ""};
        // Eleven characters as typed but seven without the blanks; the error shows that the length
        // is taken after trimming.
        QTest::newRow("seven characters between blanks")
            << "password123"
            << "  abcdefg  "
            << "  abcdefg  " << QStringList{"", "Password must be at least 8 characters", ""};
        // Eight letters pass the length check, so the differing last letter leaves only the
        // confirmation's error.
        QTest::newRow("confirmation differs")
            << "password123"
            << "abcdefgh"
            << "abcdefgi" << QStringList{"", "", "The two passwords do not match"};
    }
    void fieldsAreCheckedOnSubmit() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirmation);
        QFETCH(QStringList, errors);
        // With a session in place, a missing request can only come from the field checks.
        signIn();
        fill(current, next, confirmation);
        m_form->submit();
        // Read straight after submit() with no wait, so the errors have to be set before it
        // returns. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        QCOMPARE((QStringList{m_form->currentPasswordError(), m_form->newPasswordError(),
                              m_form->confirmationError()}),
                 errors);
        QVERIFY(!m_form->busy());
        QCOMPARE(m_world->panel.journal().count("POST", kChangePath), 0);
    }

    // The fields are valid and signIn() is left out on purpose, so the session is the only thing
    // that can hold the request back.
    void withoutSessionNothingIsSent() {
        fill(QStringLiteral("password123"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"));
        m_form->submit();
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }));
        QCOMPARE(m_form->errorText(), QStringLiteral("Not logged in, please log in again"));
        QCOMPARE(m_world->panel.journal().count("POST", kChangePath), 0);
    }

    void aChangeSignsOutEverywhere() {
        signIn();
        QSignalSpy messages(m_form.get(), &ChangePasswordForm::message);
        QSignalSpy done(m_form.get(), &ChangePasswordForm::done);
        // Taken before the submit, so that the wait below reacts to a new showing of the sign-in
        // page and not to an earlier one.
        const int signInShown = m_world->client.signInShown;
        // Blanks around a field are no part of it, whichever field they are in.
        fill(QStringLiteral(" password123 "), QStringLiteral(" new pass 9 "), QStringLiteral("new pass 9"));
        m_form->submit();
        // The checks after this do not wait, so the message, the logout request and the clearing
        // of token and profiles must all be complete once the sign-in page is shown.
        QVERIFY(test::waitUntil([&] { return m_world->client.signInShown > signInShown; }, 20000));
        QCOMPARE(m_form->errorText(), QString());
        QCOMPARE(done.size(), 1);
        // value() gives an empty default when no message was emitted, so the comparison fails
        // instead of reading out of range.
        QCOMPARE(messages.value(0).value(0).toString(),
                 QStringLiteral("Password changed, please log in again"));
        QCOMPARE(m_world->panel.journal().count("GET", QStringLiteral("/user/logout")), 1);
        QCOMPARE(m_world->storedToken(), std::nullopt);
        QVERIFY(m_world->host.list.isEmpty());
        V2boardClient client(m_world->client.api);
        // The login uses the trimmed password with its inner blanks, "new pass 9", which shows
        // what was sent to the panel.
        QVERIFY(!test::await(client.login(test::kPaidAccount, QStringLiteral("new pass 9"))).isEmpty());
    }

    void refusalsShowInTheErrorBox_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("errorText");
        // An empty answer queues no fault, so the panel itself judges the wrong password and its
        // own words are expected.
        QTest::newRow("wrong current password") << QByteArray() << "The old password is wrong";
        // A refusal that carries no message falls back to the form's own text.
        QTest::newRow("refused without message")
            << test::q("{'status':'fail'}") << "Failed to change password";
    }
    void refusalsShowInTheErrorBox() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, errorText);
        signIn();
        if (!answer.isEmpty()) {
            m_world->panel.faults().queue(kChangePath, Fault{.body = answer});
        }
        // The new password and its confirmation pass the checks, so the request does reach the
        // panel.
        fill(QStringLiteral("wrong password"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"));
        m_form->submit();
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }, 20000));
        QCOMPARE(m_form->errorText(), errorText);
        // A refused change must not end the session.
        QVERIFY(m_world->storedToken());
    }
};

QTEST_MAIN(TestChangePasswordForm)
#include "tst_change_password_form.moc"

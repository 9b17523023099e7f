/*
 * Posts JSON to the account endpoints, compares the answer, then looks into the panel's store to
 * see whether the change really happened. Refusals come in two kinds: 422 with messages per field
 * when the body fails validation, and 500 with a single message when a valid request is turned
 * down. Absent members read as "(missing)" through textAt(), so a data row can expect an absence
 * in the same way as a value. Each row works on a fresh panel with the demo data, so accounts,
 * passwords and codes changed by one row do not reach the next.
 */
#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"

#include <QTest>

using namespace nelmo;
using test::q;

// Sign-in, registration, e-mail codes and password reset, as a stock panel answers them.
class TestPassport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signIn_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("failedFields");
        QTest::newRow("right password") << q("{'email': 'demo@example.com', 'password': 'password123'}")
                                        << 200 << "(missing)" << QByteArray("(missing)");
        // Addresses are matched without regard to letter case; signIn() then checks that the
        // account found still carries its lower-case spelling.
        QTest::newRow("e-mail in other letter case")
            << q("{'email': 'Demo@Example.com', 'password': 'password123'}") << 200 << "(missing)"
            << QByteArray("(missing)");
        QTest::newRow("wrong password") << q("{'email': 'demo@example.com', 'password': 'password124'}")
                                        << 500 << "Incorrect email or password" << QByteArray("(missing)");
        // Same status and text as for a wrong password, so the answer does not tell whether the
        // address has an account.
        QTest::newRow("unknown e-mail") << q("{'email': 'nobody@example.com', 'password': 'password123'}")
                                        << 500 << "Incorrect email or password" << QByteArray("(missing)");
        // Both fields are reported in one answer: validation goes on after the first failure. A
        // missing password counts as required, not as too short.
        QTest::newRow("not an address, no password")
            << q("{'email': 'demo'}") << 422 << "The given data was invalid."
            << q("{'email':['The email must be a valid email address.'],'password':['The password field is "
                 "required.']}");
        // "short" has 5 characters where 8 are needed. Validation comes before the password is
        // compared, so this is a 422 and not the 500 of a wrong password.
        QTest::newRow("short password")
            << q("{'email': 'demo@example.com', 'password': 'short'}") << 422 << "The given data was invalid."
            << q("{'password':['The password must be at least 8 characters.']}");
        // A body that cannot be read as JSON is treated like one without any fields, which gives
        // two "required" messages instead of an error about the format.
        QTest::newRow("body not JSON")
            << QByteArray("email=demo") << 422 << "The given data was invalid."
            << q("{'email':['The email field is required.'],'password':['The password "
                 "field is required.']}");
    }
    void signIn() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QByteArray, failedFields);
        test::StandinPanelFixture panel;
        const auto answer = test::panelCall("POST", panel.url("/passport/auth/login"), body);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.textAt("/message"), message);
        // `errors` is an object, and textAt() gives it back as compact JSON text. The expected
        // bytes therefore depend on spacing and on the order of the fields, with email ahead of
        // password.
        QCOMPARE(answer.textAt("/errors").toUtf8(), failedFields);
        if (status == 200) {
            // The token is a live session of the account; the subscription token comes along.
            const auto* account = panel.store().sessionAccount(answer.textAt("/data/auth_data"));
            // QVERIFY leaves the function when it fails, so the lines below do not dereference a
            // null account.
            QVERIFY(account);
            QCOMPARE(account->email, QStringLiteral("demo@example.com"));
            QCOMPARE(answer.textAt("/data/token"), QStringLiteral("demo-subscription-token"));
        }
    }

    void registration_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("new address") << q("{'email': 'new@example.com', 'password': 'password123'}") << 200
                                     << "(missing)";
        QTest::newRow("usable invite code")
            << q("{'email': 'new@example.com', 'password': 'password123', 'invite_code': 'NELMODEMO'}") << 200
            << "(missing)";
        // The password is the account's own, yet registering does not turn into signing in: the
        // taken address alone decides.
        QTest::newRow("address already registered")
            << q("{'email': 'demo@example.com', 'password': 'password123'}") << 500 << "Email already exists";
        QTest::newRow("unknown invite code")
            << q("{'email': 'new@example.com', 'password': 'password123', 'invite_code': 'NOPE'}") << 500
            << "Invalid invitation code";
        QTest::newRow("short password")
            << q("{'email': 'new@example.com', 'password': 'short'}") << 422 << "The given data was invalid.";
    }
    void registration() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        test::StandinPanelFixture panel;
        // Read before the request, because the store is the panel's live state; the test needs the
        // difference, not the size of the demo data.
        const qsizetype accountsBefore = panel.store().accounts.size();
        const auto answer = test::panelCall("POST", panel.url("/passport/auth/register"), body);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.textAt("/message"), message);
        // A refused registration must leave the number of accounts unchanged, whether validation,
        // the address or the invite code stopped it.
        QCOMPARE(panel.store().accounts.size(), accountsBefore + (status == 200 ? 1 : 0));
        if (status == 200) {
            // A new account starts with the dataset's registration plan and is signed in.
            const auto* account = panel.store().sessionAccount(answer.textAt("/data/auth_data"));
            QVERIFY(account);
            QCOMPARE(account->email, QStringLiteral("new@example.com"));
            // The plan is optional, so an account without one would fail here as well as an
            // account with a different one.
            QCOMPARE(account->planId, std::optional<qint64>(3));
            QVERIFY(!account->token.isEmpty());
        }
    }

    void emailCodeIsIssuedAndReported() {
        test::StandinPanelFixture panel;
        QString reported;
        // Has to be set before the request, since the code is reported while the request is being
        // handled. The lambda writes to a local by reference, so `reported` must still exist
        // whenever a code is issued.
        panel.store().onEmailCode = [&](const QString&, const QString& code) { reported = code; };
        const auto answer = test::panelCall("POST", panel.url("/passport/comm/sendEmailVerify"),
                                            q("{'email': 'demo@example.com'}"));
        QCOMPARE(answer.status, 200);
        const std::optional<QString> code = panel.store().emailCode(QStringLiteral("demo@example.com"));
        QVERIFY(code);
        // The code is kept as text, so one that starts with zeros still has six characters.
        QCOMPARE(code->size(), 6);
        QCOMPARE(reported, *code);
    }

    void passwordReset_data() {
        QTest::addColumn<QString>("issued"); // the code the panel sent; empty: none
        QTest::addColumn<QByteArray>("sentCode");
        QTest::addColumn<bool>("resets");
        QTest::newRow("right code") << "482913" << QByteArray("482913") << true;
        // A JSON number cannot start with a zero, so a client that sends 012345 as a number sends
        // 12345. Comparing the two as text would refuse a correct code.
        QTest::newRow("leading zero, compared as a number") << "012345" << QByteArray("12345") << true;
        QTest::newRow("wrong code") << "482913" << QByteArray("482914") << false;
        // With no code on record, any number is refused, with the same message as a wrong one.
        QTest::newRow("no code sent to the address") << "" << QByteArray("482913") << false;
    }
    void passwordReset() {
        QFETCH(QString, issued);
        QFETCH(QByteArray, sentCode);
        QFETCH(bool, resets);
        test::StandinPanelFixture panel;
        const QString email = QStringLiteral("demo@example.com");
        if (!issued.isEmpty()) {
            panel.store().setEmailCode(email, issued);
        }
        // The code is joined in without quotes and so travels as a JSON number, which is what the
        // leading-zero row depends on.
        const auto answer = test::panelCall(
            "POST", panel.url("/passport/auth/forget"),
            "{\"email\": \"demo@example.com\", \"password\": \"newpassword1\", \"email_code\": " + sentCode +
                "}");
        // A refusal is a 500 with the panel's message, never a 200 with "status": "fail".
        QCOMPARE(answer.status, resets ? 200 : 500);
        QCOMPARE(answer.textAt("/status"), QStringLiteral("(missing)"));
        QCOMPARE(answer.textAt("/message"),
                 QString(resets ? "(missing)" : "Incorrect email verification code"));
        // The stored password shows whether the reset took place: a refusal must leave the old one
        // in force.
        QCOMPARE(panel.store().findAccountByEmail(email)->password,
                 QString(resets ? "newpassword1" : "password123"));
        // A code serves once.
        QCOMPARE(panel.store().emailCode(email).has_value(), !resets && !issued.isEmpty());
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestPassport)
#include "tst_passport.moc"

#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/yaml_read_back.h"

#include <QTest>

using namespace nelmo;
using test::q;

// The signed-in account's session, subscription and password, and the subscription download.
class TestSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userRouteRefusesABadSession_data() {
        QTest::addColumn<QString>("authorization"); // "<live>" stands for a live token
        QTest::addColumn<bool>("revoked");
        QTest::newRow("none") << "" << false;
        // Looks like a token, but no sign-in handed it out.
        QTest::newRow("never issued") << "0123456789abcdef" << false;
        QTest::newRow("signed out") << "<live>" << true;
        // The route takes the bare token: even a live one is refused once a scheme word stands
        // before it.
        QTest::newRow("with a scheme word") << "Bearer <live>" << false;
    }
    void userRouteRefusesABadSession() {
        QFETCH(QString, authorization);
        QFETCH(bool, revoked);
        test::StandinPanelFixture panel;
        // Signs in for every row, although the first two do not send the token, so that they are
        // refused while the account does have a live session.
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        if (revoked) {
            // Revokes in the store directly, which keeps this check apart from the logout route;
            // signOutEndsOnlyThatSession covers that one.
            panel.store().revokeSession(token);
        }
        // Puts the live token in place of the marker: "Bearer <live>" becomes "Bearer " and the
        // token, while rows without the marker are sent unchanged. The replacement works on a copy
        // because replace() edits the string in place.
        const auto answer = test::panelCall("GET", panel.url("/user/info"), {},
                                            QString(authorization).replace(QStringLiteral("<live>"), token));
        QCOMPARE(answer.status, 403);
        // The four rows share one message, so the answer does not tell a client why its session
        // was refused.
        QCOMPARE(answer.body, q("{'message':'Not logged in or login has expired'}"));
    }

    // The panel speaks Chinese unless asked for English.
    void refusedSessionInThePanelsLanguage() {
        test::StandinPanelFixture panel;
        // Sent with httpCall and a single header, so the request names no language and the panel
        // falls back to its own.
        const auto answer = test::httpCall("GET", panel.url("/user/info"), {}, {{"Authorization", "x"}});
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.textAt("/message"), QStringLiteral("未登录或登陆已过期"));
    }

    void signOutEndsOnlyThatSession() {
        test::StandinPanelFixture panel;
        const QString first = panel.signIn(QStringLiteral("demo@example.com"));
        // Signing in again must give a separate session and leave the first alone, or the last two
        // checks could not differ.
        const QString second = panel.signIn(QStringLiteral("demo@example.com"));
        QCOMPARE(test::panelCall("GET", panel.url("/user/logout"), {}, first).body, q("{'data':true}"));
        // Looks at the store as well as the route, to show that the logout itself recorded the
        // revocation.
        QVERIFY(panel.store().isRevoked(first));
        QCOMPARE(test::panelCall("GET", panel.url("/user/info"), {}, first).status, 403);
        QCOMPARE(test::panelCall("GET", panel.url("/user/info"), {}, second).status, 200);
    }

    void subscription_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("planId");
        QTest::addColumn<QString>("used"); // upload and download
        QTest::addColumn<QString>("transferEnable");
        QTest::addColumn<QString>("resetDay");
        QTest::addColumn<QString>("token");
        // Expected values are text because textAt returns text. The two used figures add up to
        // 1073741824 bytes, 1 GiB of the 10 GiB allowed.
        QTest::newRow("paid plan") << "demo@example.com"
                                   << "1"
                                   << "268435456 805306368"
                                   << "10737418240"
                                   << "5"
                                   << "demo-subscription-token";
        // 536870912 twice is 1073741824, exactly the allowance, so this account sits right on the
        // limit.
        QTest::newRow("free plan used up") << "free@example.com"
                                           << "3"
                                           << "536870912 536870912"
                                           << "1073741824"
                                           << "12"
                                           << "free-subscription-token";
        // A JSON null reads as the text "null", which means the member is present without a value;
        // an absent member reads as "(missing)", as in passwordChange.
        QTest::newRow("no plan") << "noplan@example.com"
                                 << "null"
                                 << "0 0"
                                 << "0"
                                 << "null"
                                 << "noplan-subscription-token";
    }
    void subscription() {
        QFETCH(QString, email);
        QFETCH(QString, planId);
        QFETCH(QString, used);
        QFETCH(QString, transferEnable);
        QFETCH(QString, resetDay);
        QFETCH(QString, token);
        test::StandinPanelFixture panel;
        const auto answer = test::panelCall("GET", panel.url("/user/getSubscribe"), {}, panel.signIn(email));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.textAt("/data/email"), email);
        QCOMPARE(answer.textAt("/data/plan_id"), planId);
        // Upload and download are compared in order, so swapping the two fails for the paid plan,
        // where they differ. On the free plan they are equal and a swap would not show.
        QCOMPARE(answer.textAt("/data/u") + u' ' + answer.textAt("/data/d"), used);
        QCOMPARE(answer.textAt("/data/transfer_enable"), transferEnable);
        QCOMPARE(answer.textAt("/data/reset_day"), resetDay);
        // The address points back at this panel and carries the token the version check sends.
        QCOMPARE(answer.textAt("/data/subscribe_url"), panel.origin() + "/sub?token=" + token);
    }

    void subscriptionDownload() {
        test::StandinPanelFixture panel;
        // No session goes with this request: the token in the address alone identifies the
        // account.
        const auto download =
            test::httpCall("GET", QUrl(panel.origin() + "/sub?token=demo-subscription-token"));
        QCOMPARE(download.status, 200);
        // The demo account expires 30 days after its dataset is built, so the expected second has
        // to come from the store and cannot be a constant.
        const qint64 expiry =
            panel.store().findAccountByEmail(QStringLiteral("demo@example.com"))->expiredAt.value();
        // The traffic figures travel in this header, apart from the profile in the body, and must
        // agree with what the subscription slot sees for the same account.
        QCOMPARE(download.header("subscription-userinfo"),
                 "upload=268435456; download=805306368; total=10737418240; expire=" +
                     QByteArray::number(expiry));
        QCOMPARE(download.header("content-disposition"),
                 QByteArray("attachment; filename=\"Nelmo Demo.yaml\""));
        // The body is parsed back and its structure is checked, so changes in YAML layout or
        // quoting do not break the test.
        const json::value profile = test::readBackYaml(download.body.toStdString());
        // The cast matches the type size() returns; QCOMPARE wants the same type on both sides.
        QCOMPARE(profile.at("proxies").as_array().size(), std::size_t(2));
        QCOMPARE(profile.at("proxy-groups").at(0).at("type"), json::value("select"));
        QCOMPARE(test::httpCall("GET", QUrl(panel.origin() + "/sub?token=unknown")).status, 403);
    }

    void passwordChange_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("password"); // afterwards
        // A successful answer has no message, which textAt reports as "(missing)".
        QTest::newRow("right old password")
            << q("{'old_password': 'password123', 'new_password': 'newpassword1'}") << 200 << "(missing)"
            << "newpassword1";
        // Differs from the right password in its last digit only. The new password is acceptable,
        // so the refusal can come from the old one alone.
        QTest::newRow("wrong old password")
            << q("{'old_password': 'password124', 'new_password': 'newpassword1'}") << 500
            << "The old password is wrong"
            << "password123";
        // Here the old password is right and the new one has five characters, so this isolates the
        // check of the new password, which answers with 422 and not 500.
        QTest::newRow("short new password") << q("{'old_password': 'password123', 'new_password': 'short'}")
                                            << 422 << "The given data was invalid."
                                            << "password123";
    }
    void passwordChange() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, password);
        test::StandinPanelFixture panel;
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        const auto answer = test::panelCall("POST", panel.url("/user/changePassword"), body, token);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.textAt("/message"), message);
        // Read from the store, so a refused request that changed the password anyway would be
        // noticed.
        QCOMPARE(panel.store().findAccountByEmail(QStringLiteral("demo@example.com"))->password, password);
        // A changed password ends the account's sessions.
        QCOMPARE(panel.store().isRevoked(token), password != QStringLiteral("password123"));
    }

    void versionNeedsASubscriptionToken_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The body is compared byte for byte, so the order of the members counts as well as their
        // values.
        QTest::newRow("known: every platform but this one")
            << "demo-subscription-token" << 200
            << q("{'data':{'windows_version':'1.2.4','windows_download_url':'https://example.com/nelmo/"
                 "windows',"
                 "'macos_version':'1.2.4','macos_download_url':'https://example.com/nelmo/macos',"
                 "'android_version':'1.2.3','android_download_url':'https://example.com/nelmo/android'}}");
        QTest::newRow("unknown") << "unknown" << 403 << q("{'message':'token is error'}");
        // The address still ends in "token=", so this shows that an empty parameter is answered
        // like an absent one and not as an unknown token.
        QTest::newRow("none") << "" << 403 << q("{'message':'token is null'}");
    }
    void versionNeedsASubscriptionToken() {
        QFETCH(QString, token);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        test::StandinPanelFixture panel;
        // No session is passed: this route goes by the subscription token in the query, not by a
        // sign-in token.
        const auto answer = test::panelCall("GET", panel.url("/client/app/getVersion?token=" + token));
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.body, body);
    }

    // One version for two foreign clients, and for everyone when a scenario publishes the single form.
    void singleVersion_data() {
        QTest::addColumn<QByteArray>("agent");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("body");
        // The User-Agent decides the form of the answer: this client gets one version and one
        // address, here those for Windows, in place of the list by platform.
        QTest::newRow("foreign client on Windows")
            << QByteArray("tidalab/4.0.0 (Win64)") << ""
            << q("{'data':{'version':'1.2.4','download_url':'https://example.com/nelmo/windows'}}");
        // The scenario sets a version and no address, so download_url is null.
        QTest::newRow("scenario's single form")
            << QByteArray("Nelmo") << "2.0.0" << q("{'data':{'version':'2.0.0','download_url':null}}");
    }
    void singleVersion() {
        QFETCH(QByteArray, agent);
        QFETCH(QString, version);
        QFETCH(QByteArray, body);
        test::StandinPanelFixture panel;
        // An empty version marks a row that keeps the demo dataset's own versions.
        if (!version.isEmpty()) {
            // Assigns the whole structure, so the fields not named here fall back to their
            // defaults. It has to happen before the request, which reads the store.
            panel.store().appVersion = {.version = version};
        }
        // httpCall lets the row choose the User-Agent that the panel goes by.
        const auto answer =
            test::httpCall("GET", panel.url("/client/app/getVersion?token=demo-subscription-token"), {},
                           {{"User-Agent", agent}});
        QCOMPARE(answer.body, body);
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"

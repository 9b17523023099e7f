// The panel's newest application version: the check itself (asked with the subscription token, never
// failing, a refusal ending no session), the silent automatic check two seconds after a sign-in, and the
// dialog that opens only web addresses.

#include "airport/update_check.h"
#include "airport/update_dialog_model.h"
#include "airport/v2board_client.h"
#include "airport/web_link.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/fake_airport_host.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/standin_panel_columns.h"
#include "support/started_task.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using standin_panel::Fault;

namespace {

// Tests the version check in three layers: checkAppVersion against prepared panel answers,
// autoCheckV2boardUpdate with its delay and its host, and UpdateDialogModel with the addresses it
// agrees to open. A check ends with an error, with the data of a newer version or with neither,
// and checkOutcome turns that into one text for a row to compare. The panel's journal shows which
// token was sent, the captured log what was written, and an opener set for the test receives the
// addresses in place of the desktop. Answers, clock and opener have to be in place before the call
// they affect.
const QString kVersionPath = QStringLiteral("/client/app/getVersion");
const QString kDemoSubscription = QStringLiteral("demo-subscription-token");

// The version answer as a panel of another version or configuration words it.
Fault versionAnswer(const char* body) {
    return {.body = test::q(body)};
}

// The error is looked at first, so a failed check cannot pass for an up-to-date one. With neither
// error nor version data, the running version is the newest.
QString checkOutcome(const AppVersionCheck& check) {
    if (check.error) {
        return QStringLiteral("error: ") + describeErrorForUser(check.error);
    }
    return check.info ? QStringLiteral("newer: ") + check.info->version : QStringLiteral("up to date");
}

// Receives what the desktop would have opened.
struct OpenedUrls {
    // Declared before the opener that appends to it: members are destroyed in reverse order, so
    // the list outlives the function using it.
    QList<QUrl> urls;
    // The function captures this object's address, so the object must stay where it was created.
    // It reports success each time, which leaves a false from the dialog to mean that the dialog
    // itself declined.
    ScopedWebLinkOpener opener{[this](const QUrl& url) {
        urls.append(url);
        return true;
    }};
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The outcomes contain English wordings, so the locale is loaded before the first test.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void panelVersionAgainstTheRunningOne_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::addColumn<QString>("outcome");
        const auto replaced = [](const char* body) { return std::optional<QByteArray>(test::q(body)); };
        const std::optional<QByteArray> stock;
        QTest::newRow("stock panel: nothing for this platform") << kDemoSubscription << stock << "up to date";
        QTest::newRow("published one patch newer")
            << kDemoSubscription << replaced("{'data':{'version':'1.2.4'}}") << "newer: 1.2.4";
        // The plus sign tests the encoding as well: it has a meaning of its own in a query, and
        // the panel must still receive the token unchanged.
        QTest::newRow("unknown token refused") << "unknown+token" << stock << "error: token is error";
        QTest::newRow("same, with a v")
            << kDemoSubscription << replaced("{'data':{'version':'v1.2.3'}}") << "up to date";
        QTest::newRow("older") << kDemoSubscription << replaced("{'data':{'version':'1.2.2'}}")
                               << "up to date";
        // What follows the plus sign is build data and does not count in the comparison, so
        // 1.2.3+45 equals 1.2.3.
        QTest::newRow("build of the same release")
            << kDemoSubscription << replaced("{'data':{'version':'1.2.3+45'}}") << "up to date";
        QTest::newRow("empty version")
            << kDemoSubscription << replaced("{'data':{'version':''}}") << "up to date";
        // A missing version counts like an empty one: there is nothing to offer, even though a
        // download address came along.
        QTest::newRow("missing version")
            << kDemoSubscription << replaced("{'data':{'download_url':'app.deb'}}") << "up to date";
        // 1.x.0 cannot be compared with 1.2.3 part by part, so the check ends in an error and does
        // not guess an order.
        QTest::newRow("part not a number") << kDemoSubscription << replaced("{'data':{'version':'1.x.0'}}")
                                           << "error: Something went wrong, please try again later.";
        QTest::newRow("data not an object") << kDemoSubscription << replaced("{'data':null,'message':'ok'}")
                                            << "error: Unexpected response from the panel";
    }
    void panelVersionAgainstTheRunningOne() {
        QFETCH(QString, token);
        QFETCH(std::optional<QByteArray>, answer);
        QFETCH(QString, outcome);
        test::StandinPanelFixture panel;
        if (answer) {
            panel.faults().queue(kVersionPath, Fault{.body = *answer});
        }
        test::PanelClientWorld world({panel.base()});
        // The client is signed in on purpose. That is the only way to see that the check neither
        // sends the session token nor loses it when the panel refuses.
        world.tokens.setToken(QStringLiteral("session"));
        test::LogCapture log;
        const AppVersionCheck check =
            test::await(V2boardClient(world.api).checkAppVersion(token, QStringLiteral("1.2.3")));
        QCOMPARE(checkOutcome(check), outcome);

        const standin_panel::JournalEntry sent = *panel.journal().last(kVersionPath);
        // The value is compared fully decoded, so a plus sign sent as %2B matches the token as it
        // was given.
        QCOMPARE(sent.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), token);
        QVERIFY(!sent.hasHeader("Authorization"));
        // A refusal here is no session matter.
        QVERIFY(!test::waitUntil([&] { return world.signInShown > 0; }, 100));
        QCOMPARE(world.tokens.token(), QStringLiteral("session"));
        // The warning has to be there for the unknown token and for no other row: both sides of
        // the comparison are true together or false together.
        QCOMPARE(log.lines(LogLevel::warning)
                     .contains(QStringLiteral("[APP] check update HTTP 403: ") +
                               QString::fromUtf8(test::q("{'message':'token is error'}"))),
                 token != kDemoSubscription);
    }

    void echoedAddressKeepsItsTokenOutOfLogAndMessage_data() {
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<QString>("outcome");
        const auto echoing = [](int status, const char* body) {
            // Puts the request's own path and token into the answer, the way an error page repeats
            // the address it could not find.
            return Fault{.status = status,
                         .body = test::q(body).replace("ADDRESS", "client/app/getVersion?token=" +
                                                                      kDemoSubscription.toUtf8())};
        };
        // The page is no JSON and holds no message, so the user sees the general wording and
        // nothing of the page.
        QTest::newRow("404 page") << echoing(404, "<p>No route ADDRESS</p>")
                                  << "error: Server is busy, please try again later.";
        // The panel's message is still shown, with only the value of the token replaced and the
        // words around it kept.
        QTest::newRow("refusal whose message echoes it")
            << echoing(500, "{'message':'Unknown ADDRESS'}")
            << "error: Unknown client/app/getVersion?token=(redacted)";
        QTest::newRow("unexpected answer")
            << echoing(200, "{'data':'ADDRESS'}") << "error: Unexpected response from the panel";
    }
    void echoedAddressKeepsItsTokenOutOfLogAndMessage() {
        QFETCH(Fault, answer);
        QFETCH(QString, outcome);
        test::StandinPanelFixture panel;
        panel.faults().queue(kVersionPath, answer);
        test::PanelClientWorld world({panel.base()});
        test::LogCapture log;
        const AppVersionCheck check =
            test::await(V2boardClient(world.api).checkAppVersion(kDemoSubscription, QStringLiteral("1.2.3")));
        QCOMPARE(checkOutcome(check), outcome);
        // Lines of every level are joined and searched, since the answer may be logged as a
        // warning or as plain information.
        const QString logged = log.lines().join(u'\n');
        QVERIFY2(!logged.contains(kDemoSubscription), qPrintable(logged));
    }

    // What the panel wrote goes to the log, never into what a dialog would show.
    void rawAnswerOnlyInTheLog_data() {
        QTest::addColumn<QByteArray>("answer");
        // The version stands under another field than the one the check reads. If it were taken by
        // mistake, 9.9.9 would beat 1.2.3 and appear in the outcome.
        QTest::newRow("no version for this platform") << test::q("{'data':{'windows_version':'9.9.9'}}");
        QTest::newRow("data not an object") << test::q("{'data':'9.9.9'}");
    }
    void rawAnswerOnlyInTheLog() {
        QFETCH(QByteArray, answer);
        test::StandinPanelFixture panel;
        panel.faults().queue(kVersionPath, Fault{.body = answer});
        test::PanelClientWorld world({panel.base()});
        test::LogCapture log;
        const AppVersionCheck check =
            test::await(V2boardClient(world.api).checkAppVersion(kDemoSubscription, QStringLiteral("1.2.3")));
        QVERIFY(!checkOutcome(check).contains(QStringLiteral("9.9.9")));
        // The same mark is expected here and ruled out above, so a lost log line fails the test
        // just as a leaking outcome does.
        QVERIFY(log.lines(LogLevel::info).join(u'\n').contains(QStringLiteral("9.9.9")));
    }

    void subscriptionToken_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QString>>("token");
        // The token is returned decoded, %2B as a plus sign, and ends before the next parameter.
        QTest::newRow("token") << "https://p/api/v1/client/subscribe?token=ab%2Bc&flag=clash"
                               << std::optional<QString>("ab+c");
        // An empty token is the same as none, so a caller has just one case to handle.
        QTest::newRow("empty token") << "https://p/sub?token=" << std::optional<QString>();
        QTest::newRow("no token") << "https://p/sub" << std::optional<QString>();
        QTest::newRow("no address") << "" << std::optional<QString>();
    }
    void subscriptionToken() {
        QFETCH(QString, address);
        QFETCH(std::optional<QString>, token);
        QCOMPARE(subscriptionTokenOf(address), token);
    }

    void automaticCheckOffersANewerVersionTwoSecondsLater_data() {
        QTest::addColumn<QString>("profileUrl");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("offers");
        const QByteArray newer("{'data':{'version':'99.0.0'}}");
        QTest::newRow("newer") << "http://p/sub?token=s" << newer << true << true;
        QTest::newRow("up to date") << "http://p/sub?token=s" << QByteArray("{'data':{'version':'0.0.1'}}")
                                    << true << false;
        QTest::newRow("error") << "http://p/sub?token=s" << QByteArray("{'data':{}}") << true << false;
        // The panel would have a newer version to offer, but without a token in the profile's
        // address it must not even be asked.
        QTest::newRow("no token") << "http://p/sub" << newer << false << false;
        QTest::newRow("no profile") << "" << newer << false << false;
    }
    void automaticCheckOffersANewerVersionTwoSecondsLater() {
        QFETCH(QString, profileUrl);
        QFETCH(QByteArray, answer);
        QFETCH(bool, asks);
        QFETCH(bool, offers);
        test::VirtualTime time;
        test::StandinPanelFixture panel;
        // The answer stays for every request, so a second one would succeed as well and be caught
        // by the count below.
        panel.faults().always(kVersionPath, versionAnswer(answer.constData()));
        test::PanelClientWorld world({panel.base()});
        Database database(world.home.filePath(QStringLiteral("database.sqlite")));
        test::FakeAirportHost host(database);
        // An empty address stands for having no profile at all, so none is stored.
        if (!profileUrl.isEmpty()) {
            Profile profile;
            profile.id = 1;
            profile.url = profileUrl;
            host.store({profile}, 1);
        }
        const test::StartedTask<void> check(autoCheckV2boardUpdate(host, world.api, QStringLiteral("1.0.0")));
        time.advance(1999ms);
        // One millisecond before the two seconds the panel must not have been asked. The task must
        // not have ended either, so the delay also holds in the rows where there is nothing to
        // ask.
        QVERIFY(!test::waitUntil([&] { return check.isDone() || !panel.journal().entries().isEmpty(); }, 50));
        time.advance(1ms);
        QVERIFY(check.waitDone());
        // The check is silent: it ends without an exception even when it finds nothing to offer.
        QVERIFY(!check.error());
        QCOMPARE(panel.journal().count("GET", kVersionPath), asks ? 1 : 0);
        QCOMPARE(host.updateDialogs.size(), offers ? 1 : 0);
        // Closing is a task of its own, and it has to finish before the database object and the
        // directory with its file go away.
        test::await(database.close());
    }

    void dialogOpensOnlyWebAddresses_data() {
        QTest::addColumn<std::optional<QString>>("downloadUrl");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("https") << std::optional<QString>("https://x/app.deb") << true
                               << QList<QUrl>{QUrl("https://x/app.deb")};
        QTest::newRow("http") << std::optional<QString>("http://x/app.deb") << true
                              << QList<QUrl>{QUrl("http://x/app.deb")};
        // The hint depends only on an address being there, opening it on its scheme. A file or
        // share address therefore shows the hint, but nothing is opened.
        QTest::newRow("file") << std::optional<QString>("file:///etc/passwd") << true << QList<QUrl>{};
        QTest::newRow("smb") << std::optional<QString>("smb://host/share") << true << QList<QUrl>{};
        QTest::newRow("none") << std::optional<QString>() << false << QList<QUrl>{};
        // An empty address is treated like a missing one, with no hint and nothing to open.
        QTest::newRow("empty") << std::optional<QString>("") << false << QList<QUrl>{};
    }
    void dialogOpensOnlyWebAddresses() {
        QFETCH(std::optional<QString>, downloadUrl);
        QFETCH(bool, hint);
        QFETCH(QList<QUrl>, opened);
        // Has to exist before goDownload is called, or the address would go to the real desktop.
        OpenedUrls desktop;
        const UpdateDialogModel dialog({.version = QStringLiteral("1.2.4"), .downloadUrl = downloadUrl});
        QCOMPARE(dialog.versionLine(), QStringLiteral("v1.2.4"));
        QCOMPARE(dialog.showsDownloadHint(), hint);
        // The return value tells whether something was opened, and the list compared next shows
        // that it was this address, unchanged and once.
        QCOMPARE(dialog.goDownload(), !opened.isEmpty());
        QCOMPARE(desktop.urls, opened);
    }

    void versionLineHasOneMark_data() {
        QTest::addColumn<QString>("published");
        QTest::addColumn<QString>("line");
        QTest::newRow("bare") << "9.9.9"
                              << "v9.9.9";
        QTest::newRow("marked") << "v9.9.9"
                                << "v9.9.9";
        // A mark in capitals counts as a mark: none is added, and the panel's spelling is kept.
        QTest::newRow("marked in capitals") << "V9.9.9"
                                            << "V9.9.9";
    }
    void versionLineHasOneMark() {
        QFETCH(QString, published);
        QFETCH(QString, line);
        QCOMPARE(UpdateDialogModel({.version = published}).versionLine(), line);
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"

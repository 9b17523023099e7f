// The panel's newest application version: the check itself (asked with the subscription token, never
// failing, a refusal ending no session), the silent automatic check two seconds after a sign-in, and the
// dialog that opens only web addresses.

#include "airport/update_check.h"
#include "airport/update_dialog_model.h"
#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/fake_airport_host.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/recording_http_server.h"
#include "support/started_task.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QDesktopServices>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using Reply = test::RecordingHttpServer::Reply;

namespace {

const QString kVersionPath = QStringLiteral("/client/app/getVersion");

QString checkOutcome(const AppVersionCheck& check) {
    if (check.error) {
        return QStringLiteral("error: ") + describeErrorForUser(check.error);
    }
    return check.info ? QStringLiteral("newer: ") + check.info->version : QStringLiteral("up to date");
}

// Receives what the desktop would have opened.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls() {
        for (const char* scheme : {"http", "https", "file", "smb"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https", "file", "smb"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void panelVersionAgainstTheRunningOne_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("outcome");
        const auto version = [](const char* data) { return Reply::json(test::q(data)); };
        QTest::newRow("same, with a v") << version("{'data':{'version':'v1.2.3'}}") << "up to date";
        QTest::newRow("older") << version("{'data':{'version':'1.2.2'}}") << "up to date";
        QTest::newRow("one patch newer")
            << version("{'data':{'version':'1.2.4','download_url':'https://x/a.deb'}}") << "newer: 1.2.4";
        QTest::newRow("build of the same release")
            << version("{'data':{'version':'1.2.3+45'}}") << "up to date";
        QTest::newRow("empty version") << version("{'data':{'version':''}}")
                                       << "error: No version field for current platform.\nRaw: {version: }";
        QTest::newRow("missing version")
            << version("{'data':{'download_url':'app.deb'}}")
            << "error: No version field for current platform.\nRaw: {download_url: app.deb}";
        QTest::newRow("part not a number") << version("{'data':{'version':'1.x.0'}}")
                                           << "error: Something went wrong, please try again later.";
        QTest::newRow("data not an object") << version("{'data':null,'message':'ok'}")
                                            << "error: Unexpected response: {data: null, message: ok}";
        QTest::newRow("refused") << Reply::json(test::q("{'message':'token is error'}"), 403)
                                 << "error: token is error";
    }
    void panelVersionAgainstTheRunningOne() {
        QFETCH(Reply, reply);
        QFETCH(QString, outcome);
        test::RecordingHttpServer panel;
        panel.on(QStringLiteral("/guest/comm/ping"), Reply::json("{}"));
        panel.on(kVersionPath, reply);
        test::PanelClientWorld world({panel.base()});
        world.tokens.setToken(QStringLiteral("session"));
        test::LogCapture log;
        const AppVersionCheck check = test::await(
            V2boardClient(world.api).checkAppVersion(QStringLiteral("sub+token"), QStringLiteral("1.2.3")));
        QCOMPARE(checkOutcome(check), outcome);

        const test::RecordedRequest& sent = panel.journal().last();
        QCOMPARE(sent.path, kVersionPath);
        QCOMPARE(sent.rawQuery, QByteArray("token=sub%2Btoken"));
        QCOMPARE(sent.header("Authorization"), std::nullopt);
        // A refusal here is no session matter.
        QVERIFY(!test::waitUntil([&] { return world.signInShown > 0; }, 100));
        QCOMPARE(world.tokens.token(), QStringLiteral("session"));
        QCOMPARE(log.lines(LogLevel::warning)
                     .contains(QStringLiteral("[APP] check update HTTP 403: ") +
                               QString::fromUtf8(test::q("{'message':'token is error'}"))),
                 reply.status == 403);
    }

    void subscriptionToken_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::newRow("token") << "https://p/api/v1/client/subscribe?token=ab%2Bc&flag=clash"
                               << std::optional<QString>("ab+c");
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
        const QByteArray newer = test::q("{'data':{'version':'99.0.0'}}");
        QTest::newRow("newer") << "http://p/sub?token=s" << newer << true << true;
        QTest::newRow("up to date") << "http://p/sub?token=s" << test::q("{'data':{'version':'0.0.1'}}")
                                    << true << false;
        QTest::newRow("error") << "http://p/sub?token=s" << test::q("{'data':{}}") << true << false;
        QTest::newRow("no token") << "http://p/sub" << newer << false << false;
        QTest::newRow("no profile") << "" << newer << false << false;
    }
    void automaticCheckOffersANewerVersionTwoSecondsLater() {
        QFETCH(QString, profileUrl);
        QFETCH(QByteArray, answer);
        QFETCH(bool, asks);
        QFETCH(bool, offers);
        test::VirtualTime time;
        test::RecordingHttpServer panel;
        panel.on(QStringLiteral("/guest/comm/ping"), Reply::json("{}"));
        panel.on(kVersionPath, Reply::json(answer));
        test::PanelClientWorld world({panel.base()});
        Database database(world.home.filePath(QStringLiteral("database.sqlite")));
        test::FakeAirportHost host(database);
        if (!profileUrl.isEmpty()) {
            Profile profile;
            profile.id = 1;
            profile.url = profileUrl;
            host.store({profile}, 1);
        }
        const test::StartedTask<void> check(autoCheckV2boardUpdate(host, world.api, QStringLiteral("1.0.0")));
        time.advance(1999ms);
        QVERIFY(!test::waitUntil([&] { return check.isDone() || !panel.journal().isEmpty(); }, 50));
        time.advance(1ms);
        QVERIFY(check.waitDone());
        QVERIFY(!check.error());
        QCOMPARE(panel.count(kVersionPath), asks ? 1 : 0);
        QCOMPARE(host.updateDialogs.size(), offers ? 1 : 0);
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
        QTest::newRow("file") << std::optional<QString>("file:///etc/passwd") << true << QList<QUrl>{};
        QTest::newRow("smb") << std::optional<QString>("smb://host/share") << true << QList<QUrl>{};
        QTest::newRow("none") << std::optional<QString>() << false << QList<QUrl>{};
        QTest::newRow("empty") << std::optional<QString>("") << false << QList<QUrl>{};
    }
    void dialogOpensOnlyWebAddresses() {
        QFETCH(std::optional<QString>, downloadUrl);
        QFETCH(bool, hint);
        QFETCH(QList<QUrl>, opened);
        OpenedUrls desktop;
        const UpdateDialogModel dialog({.version = QStringLiteral("1.2.4"), .downloadUrl = downloadUrl});
        QCOMPARE(dialog.versionLine(), QStringLiteral("v1.2.4"));
        QCOMPARE(dialog.showsDownloadHint(), hint);
        QCOMPARE(dialog.goDownload(), !opened.isEmpty());
        QCOMPARE(desktop.urls, opened);
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"

// The update check the user starts, against the stand-in panel: the four outcomes, the panel never asked
// without a subscription token, the failure as one short line, and nothing reported once the flow (its
// page) has gone.

#include "airport/update_dialog_model.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "storage/database/database.h"
#include "support/json_quotes.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"
#include "ui/settings/update_check_flow.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

const QString kVersionPath = QStringLiteral("/client/app/getVersion");
const QString kSubscription = QStringLiteral("https://panel.example/api/v1/client/subscribe?token=");
const QString kDemoToken = QStringLiteral("demo-subscription-token");

} // namespace

class TestUpdateCheckFlow : public QObject {
    Q_OBJECT

    test::StandinPanelFixture m_panel;
    std::unique_ptr<test::PanelClientWorld> m_client;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Store> m_store;

    // The current profile with `url`; none when it is empty.
    void storeProfile(const QString& url) {
        if (url.isEmpty()) {
            return;
        }
        Profile profile;
        profile.id = 7;
        profile.url = url;
        m_store->profilesProvider.put(profile);
        m_store->currentProfileIdProvider.set(profile.id);
        // Waits until the stored profile shows as the current one; a flow started before that
        // could find no profile and end as NotSignedIn.
        QTRY_VERIFY(m_store->currentProfileProvider.value().has_value());
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_client = std::make_unique<test::PanelClientWorld>(QStringList{m_panel.base()});
        m_database = std::make_unique<Database>(m_client->home.filePath(QStringLiteral("database.sqlite")));
        // The store reaches the database through a callback that dereferences m_database on each
        // call, so the database must exist before the store is used and outlast it.
        m_store =
            std::make_unique<Store>(StoreServices{.database = [this]() -> Database& { return *m_database; }});
        // The panel is shared by all rows, so without this the request count of one row would
        // include those of the rows before it.
        m_panel.journal().clear();
    }
    void cleanup() {
        // The store goes first because its callback dereferences m_database. The close is awaited
        // before the database object is destroyed, and the client goes last because its home
        // directory holds the database file.
        m_store.reset();
        test::await(m_database->close());
        m_database.reset();
        m_client.reset();
    }

    void endsInOneOfFourOutcomes_data() {
        QTest::addColumn<QString>("profileUrl");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<UpdateCheckFlow::Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("asked");
        using O = UpdateCheckFlow::Outcome;
        const QByteArray stock;
        QTest::newRow("no profile") << "" << stock << O::NotSignedIn << "" << 0;
        QTest::newRow("no token") << "https://panel.example/sub" << stock << O::NotSignedIn << "" << 0;
        QTest::newRow("empty token") << kSubscription << stock << O::NotSignedIn << "" << 0;
        QTest::newRow("newer") << kSubscription + kDemoToken << test::q("{'data':{'version':'1.2.4'}}")
                               << O::NewVersion << "" << 1;
        // A stock panel publishes no version for this platform: nothing newer.
        QTest::newRow("none for this platform")
            << kSubscription + kDemoToken << stock << O::UpToDate << "" << 1;
        QTest::newRow("same, with a v") << kSubscription + kDemoToken
                                        << test::q("{'data':{'version':'v1.2.3'}}") << O::UpToDate << "" << 1;
        QTest::newRow("older") << kSubscription + kDemoToken << test::q("{'data':{'version':'1.2.2'}}")
                               << O::UpToDate << "" << 1;
        QTest::newRow("refused token")
            << kSubscription + "unknown" << stock << O::Failed << "token is error" << 1;
        QTest::newRow("raw answer kept out")
            << kSubscription + kDemoToken << test::q("{'data':null,'message':'ok'}") << O::Failed
            << "Unexpected response from the panel" << 1;
    }
    void endsInOneOfFourOutcomes() {
        QFETCH(QString, profileUrl);
        QFETCH(QByteArray, answer);
        QFETCH(UpdateCheckFlow::Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(int, asked);
        if (!answer.isEmpty()) {
            m_panel.faults().queue(kVersionPath, Fault{.body = answer});
        }
        storeProfile(profileUrl);
        UpdateCheckFlow flow(*m_store, m_client->api, QStringLiteral("1.2.3"));
        QSignalSpy finished(&flow, &UpdateCheckFlow::finished);
        QSignalSpy checking(&flow, &UpdateCheckFlow::checkingChanged);
        flow.run();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].value<UpdateCheckFlow::Outcome>(), outcome);
        QCOMPARE(finished[0][1].toString(), text);
        auto* offer = finished[0][2].value<UpdateDialogModel*>();
        QCOMPARE(offer != nullptr, outcome == UpdateCheckFlow::Outcome::NewVersion);
        if (offer) {
            QCOMPARE(offer->versionLine(), QStringLiteral("v1.2.4"));
            // The check the user started shows no download hint.
            QVERIFY(!offer->showsDownloadHint());
            // The dialog destroys it when it closes, which QML refuses for an object the program owns.
            QCOMPARE(QQmlEngine::objectOwnership(offer), QQmlEngine::JavaScriptOwnership);
            // No dialog takes the offer in this test, so it is freed here.
            delete offer;
        }
        QVERIFY(!flow.checking());
        // One change to checking and one back, expected even in the rows where the panel is not
        // asked.
        QCOMPARE(checking.size(), 2);
        QCOMPARE(m_panel.journal().count("GET", kVersionPath), asked);
    }

    // Its page left while the panel answers: nothing is reported, and nothing is left running.
    void aFlowGoneMeanwhileReportsNothing() {
        m_panel.faults().queue(kVersionPath, Fault{.delay = std::chrono::milliseconds(1000)});
        storeProfile(kSubscription + kDemoToken);
        auto flow = std::make_unique<UpdateCheckFlow>(*m_store, m_client->api, QStringLiteral("1.2.3"));
        QSignalSpy finished(flow.get(), &UpdateCheckFlow::finished);
        flow->run();
        QVERIFY(flow->checking());
        QTest::qWait(100);
        flow.reset();
        // The answer is held for 1000 ms and the flow is destroyed about 100 ms in, so waiting up
        // to 1500 ms more runs well past the moment it would have arrived. The spy outlives the
        // flow and keeps its list readable.
        QVERIFY(!test::waitUntil([&] { return !finished.isEmpty(); }, 1500));
    }
};

QTEST_MAIN(TestUpdateCheckFlow)
#include "tst_update_check_flow.moc"

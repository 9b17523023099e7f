// The invite page's model against the stand-in panel answering as a stock panel does: the code, the
// figures and the records of the demo account; the account's or the records' failure alone; a failed
// load before and after data; no session; the code generated for an account without one; the share
// link only with an address; a second refresh while one runs.

#include "l10n/app_localizations.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"
#include "ui/airport/invite/invite_view_model.h"
#include "ui/kit/toast/app_toast.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace nelmo;

namespace {

// The model's main request. Its count tells how many loads were made, and a refusal on it fails
// the whole load.
const QString kInviteFetch = QStringLiteral("/user/invite/fetch");

} // namespace

// A model starts loading as soon as it is constructed, so each test prepares the session, the
// panel's data and the faults first, then builds the model and waits for it to settle.
class TestInviteViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StandinPanelFixture> m_panel;
    // Talks to the address of m_panel, so it is created after the panel and released before it.
    std::unique_ptr<test::PanelClientWorld> m_client;

    qsizetype requests(const QString& path) const { return m_panel->journal().count("GET", path); }
    // Waits until none of the three activities runs. It passes at once when no flag is up, so it
    // relies on the model raising its flag before the constructor or the called method returns.
    static bool settled(const InviteViewModel& model) {
        return test::waitUntil(
            [&] { return !model.loading() && !model.refreshing() && !model.generating(); });
    }
    // Returns a reference into the panel's own store: a test that clears the codes here changes
    // what the panel answers next. The demo account must exist, since the lookup is dereferenced
    // directly.
    standin_panel::Invites& demoInvites() {
        return m_panel->store().invitesOf(m_panel->store().findAccountByEmail(test::kPaidAccount)->id);
    }
    // The "Busy" in the body is what the tests later expect as the model's error or as the toast's
    // message.
    static standin_panel::Fault refusal() { return {.status = 500, .body = R"({"message":"Busy"})"}; }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    // The order matters: the client needs the panel's address, and the token must be one that this
    // very panel has issued.
    void init() {
        m_panel = std::make_unique<test::StandinPanelFixture>();
        m_client = std::make_unique<test::PanelClientWorld>(QStringList{m_panel->base()});
        m_client->api.session().setToken(m_panel->signIn(test::kPaidAccount));
    }
    void cleanup() {
        m_client.reset();
        m_panel.reset();
    }

    void showsTheDemoAccount() {
        InviteViewModel model(m_client->api, {});
        // Attached before the answers arrive, so it also checks the signals the records model
        // sends while its rows are filled in.
        QAbstractItemModelTester tester(model.records());
        QVERIFY(settled(model));
        QVERIFY(model.loaded());
        QCOMPARE(model.error(), QString());
        QCOMPARE(model.code(), QStringLiteral("NELMODEMO"));
        QCOMPARE(model.balanceText(), QStringLiteral("$15.00"));
        // The panel pages by page_size: all twelve records of one page of 50.
        QCOMPARE(model.records()->rowCount(), 12);
        // Twelve rows alone would not show that the page size was sent under the name the panel
        // reads, so the recorded query is checked as well.
        QCOMPARE(m_panel->journal()
                     .last(QStringLiteral("/user/invite/details"))
                     ->query.queryItemValue("page_size"),
                 QStringLiteral("50"));
        // A stock panel's records carry no address.
        QCOMPARE(model.records()->index(0).data(InviteRecordsModel::maskedEmailRole).toString(),
                 QStringLiteral("—"));
        QCOMPARE(model.records()->index(0).data(InviteRecordsModel::avatarRole).toString(),
                 QStringLiteral("?"));
    }

    void oneFailedPartLeavesTheRest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("records");
        // The balance falls back to a dash while the twelve records stay; in the next row the
        // balance stays and the list is empty. Neither case sets error().
        QTest::newRow("the account: the balance unknown") << "/user/info"
                                                          << "—" << 12;
        QTest::newRow("the records: none") << "/user/invite/details"
                                           << "$15.00" << 0;
    }
    void oneFailedPartLeavesTheRest() {
        QFETCH(QString, path);
        // The refusal stays in force for the path, unlike a queued one, which is used up by a
        // single request.
        m_panel->faults().always(path, refusal());
        InviteViewModel model(m_client->api, {});
        QVERIFY(settled(model));
        QVERIFY(model.loaded());
        QCOMPARE(model.error(), QString());
        QFETCH(QString, balance);
        QCOMPARE(model.balanceText(), balance);
        QFETCH(int, records);
        QCOMPARE(model.records()->rowCount(), records);
    }

    void aFailedInviteRequestFailsTheLoadButKeepsEarlierData() {
        // Only the first load meets this refusal, so the load() further down succeeds without any
        // clearing of faults.
        m_panel->faults().queue(kInviteFetch, refusal());
        InviteViewModel model(m_client->api, {});
        QVERIFY(settled(model));
        QVERIFY(!model.loaded());
        QCOMPARE(model.error(), QStringLiteral("Busy"));

        model.load();
        QVERIFY(settled(model));
        QVERIFY(model.loaded());
        // The same refusal again, this time with data already loaded: error() is set, but loaded()
        // and the code keep their earlier values.
        m_panel->faults().queue(kInviteFetch, refusal());
        model.refresh();
        QVERIFY(settled(model));
        QCOMPARE(model.error(), QStringLiteral("Busy"));
        QVERIFY(model.loaded());
        QCOMPARE(model.code(), QStringLiteral("NELMODEMO"));
    }

    void withoutASessionTheAccountIsUnknown() {
        // The token has to be removed before the model is built, because construction already
        // starts the load.
        m_client->api.session().setToken(std::nullopt);
        InviteViewModel model(m_client->api, {});
        QVERIFY(settled(model));
        QCOMPARE(model.error(), QStringLiteral("Unknown Account"));
        // The missing session is noticed before anything is asked of the panel.
        QCOMPARE(requests(kInviteFetch), 0);
    }

    void anAccountWithoutACodeGeneratesOne() {
        demoInvites().codes.clear();
        InviteViewModel model(m_client->api, QStringLiteral("https://example.com/r?code="));
        QVERIFY(settled(model));
        QCOMPARE(model.code(), QString());
        // The address is configured here, so the empty link comes from the missing code alone.
        QCOMPARE(model.shareLink(), QString());

        model.generate();
        // The first fetch is the initial load, the second the reload after the code was saved.
        // Waiting for the count first matters, because settled() would also pass in a moment when
        // no flag is up.
        QVERIFY(test::waitUntil([&] { return requests(kInviteFetch) == 2; }));
        QVERIFY(settled(model));
        QCOMPARE(requests(QStringLiteral("/user/invite/save")), 1);
        // The panel makes the code up, so only its length is checked, and the link is compared
        // with whatever code arrived.
        QCOMPARE(model.code().size(), 8);
        QCOMPARE(model.shareLink(), QStringLiteral("https://example.com/r?code=") + model.code());
    }

    void aRefusedGenerationIsAnErrorToast() {
        demoInvites().codes.clear();
        InviteViewModel model(m_client->api, {});
        QVERIFY(settled(model));
        // Queued after the initial load, on the saving path only, so that load is not affected.
        m_panel->faults().queue(QStringLiteral("/user/invite/save"), refusal());
        model.generate();
        QVERIFY(settled(model));
        // The toast is one shared instance for the whole program, so its message outlives the
        // model and the test that caused it.
        QCOMPARE(AppToast::instance().message(), QStringLiteral("Busy"));
        QCOMPARE(AppToast::instance().kind(), AppToast::Kind::Error);
        // Still the one fetch of the initial load: a refused generation is not followed by a
        // reload.
        QCOMPARE(requests(kInviteFetch), 1);
    }

    void theShareLinkNeedsAnAddress_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("link");
        // The demo account has a code here, so the empty link is due to the missing address.
        QTest::newRow("none configured") << ""
                                         << "";
        QTest::newRow("configured") << "https://example.com/r?code="
                                    << "https://example.com/r?code=NELMODEMO";
    }
    void theShareLinkNeedsAnAddress() {
        QFETCH(QString, base);
        InviteViewModel model(m_client->api, base);
        QVERIFY(settled(model));
        QFETCH(QString, link);
        QCOMPARE(model.shareLink(), link);
    }

    void aRefreshWhileOneRunsDoesNothing() {
        InviteViewModel model(m_client->api, {});
        QVERIFY(settled(model));
        model.refresh();
        // Checked without a wait, so the flag must be up when refresh() returns; the second call
        // depends on it to see that one is running.
        QVERIFY(model.refreshing());
        model.refresh();
        QVERIFY(settled(model));
        // One fetch from the construction and one from the first refresh; a second refresh that
        // went through would make it three.
        QCOMPARE(requests(kInviteFetch), 2);
    }
};

QTEST_MAIN(TestInviteViewModel)
#include "tst_invite_view_model.moc"

// The profiles page's view model, its sort list and the edit form over the stand-in core in a temporary
// home, subscriptions served by a local HTTP stub (a good one with usage headers, a 404, an empty body),
// the user's answers given by a fake interface and picker.

#include "common/timer_source.h"
#include "controller/global_state.h"
#include "controller/profiles_screen_operations.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "profile/profiles_ext.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "support/built_programs.h"
#include "support/fake_interface_bridge.h"
#include "support/fake_picker.h"
#include "support/file_contents.h"
#include "support/http_stub.h"
#include "support/standin_composition.h"
#include "support/standin_link.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "ui/profiles/edit_profile_form.h"
#include "ui/profiles/profile_order_model.h"
#include "ui/profiles/profiles_view_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QHttpServerResponse>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

using test::readFile;
using test::waitUntil;

// The same bytes serve as the stored file and as the stub's good answer, so comparing a file with
// them cannot show that a download took place. Tests that must tell the two apart look at
// lastUpdateDate, m_downloads or a file they altered first.
QByteArray profileYaml() {
    return readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"));
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so a case starts
// with an empty database, a new stub server and a newly connected core. A case drives a view model
// or form built over store() and m_actions, then checks the store, the files on disk, the requests
// counted in m_downloads and what m_bridge recorded. Most work ends on a later turn of the event
// loop, hence the many waitUntil() calls; a plain check straight after a call asserts that its
// effect is immediate.
class TestProfileScreens : public QObject {
    Q_OBJECT

    // First: the home, the database and the paths of the process all lie in it.
    test::TempHome m_home;
    // Shared so that cleanup() can hand it to m_link instead of destroying it; the member is then
    // empty until init() makes the next one.
    std::shared_ptr<test::HttpStub> m_server;
    // Also held by the getter given to the composition in init(), so the database lives as long as
    // that getter does.
    std::shared_ptr<Database> m_database;
    test::StandinLink m_link;
    std::shared_ptr<AppComposition> m_app;
    // Built from objects inside m_link and m_app, so it has to be reset before m_app is given
    // away.
    std::unique_ptr<ProfilesScreenOperations> m_actions;
    // The process-wide state holds this object's address during a case, so init() clears it by
    // assignment in place rather than by making a new one.
    test::FakeInterfaceBridge m_bridge;
    test::FakePicker m_picker;
    QObject m_view;
    // Requests by the name in their path, counted before the stub picks an answer, so the failing
    // names are counted too.
    QMap<QString, int> m_downloads;

    Store& store() { return m_app->store(); }
    // Returns a copy of the list as it is now; call it again after a change instead of keeping an
    // old result.
    QList<Profile> profiles() { return store().profilesProvider.value(); }
    QString url(const QString& name) const { return m_server->url(u'/' + name).toString(); }
    // The file is named by the profile's id, not its label, so renaming a profile does not move
    // its file.
    QString profilePath(const Profile& profile) const {
        return AppPath::instance().getProfilePath(QString::number(profile.id));
    }

    // A stored profile of the URL (a file profile without one) with the test's profile file.
    Profile storedProfile(const QString& label, const QString& address = {}) {
        // An empty address makes a file profile. The profile returned is the one read back from
        // the store, so tests can later compare it whole with the stored one; value() throws if
        // putProfile() did not leave it in the list. The file is closed on return, so a caller
        // finds all its bytes on disk.
        Profile profile = Profile::normal(address, label);
        QDir().mkpath(AppPath::instance().profilesPath());
        QFile file(profilePath(profile));
        file.open(QIODevice::WriteOnly);
        file.write(profileYaml());
        m_app->profiles().putProfile(profile);
        return ProfilesExt::getProfile(profiles(), profile.id).value();
    }
    bool anyUpdating() {
        // Kept in a local because profiles() returns a new list each time, and begin() and end()
        // must come from the same one.
        const QList<Profile> list = profiles();
        return std::any_of(list.begin(), list.end(), [this](const Profile& p) {
            return store().isUpdatingProvider(ProfileExt::updatingKey(p)).value();
        });
    }

private Q_SLOTS:
    // A skip here skips every test of the class. English is loaded because many checks compare the
    // shown text word for word.
    void initTestCase() {
        if (!test::standinCoreBuilt()) {
            QSKIP("the stand-in core is not built");
        }
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
    }
    void init() {
        // The old files have to go before the database is opened further down, or a case would
        // start with the profiles of the one before. The global state outlives a case as well, so
        // its last setup is cleared by hand.
        QFile::remove(AppPath::instance().databasePath());
        QDir(AppPath::instance().profilesPath()).removeRecursively();
        globalState().lastSetupState.reset();
        globalState().interfaceBridge = &m_bridge;
        installPicker(&m_picker);
        m_bridge = {};
        m_picker.answer.reset();
        m_picker.openAnswer.reset();
        m_downloads.clear();
        m_server = std::make_shared<test::HttpStub>();
        m_server->route(QStringLiteral("/<arg>"), [this](const QString& name, const QHttpServerRequest&) {
            // Counting comes first so that a 404 or an empty body still shows up as a request. Any
            // name other than "gone" and "empty" gets the good answer, which lets each test choose
            // a telling name of its own.
            ++m_downloads[name];
            if (name == QLatin1String("gone")) {
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            }
            if (name == QLatin1String("empty")) {
                return QHttpServerResponse(QByteArray());
            }
            QHttpServerResponse response(profileYaml());
            // The tests read these numbers back: 2048 as the download and 10240 as the total. They
            // differ from one another, so a mixed-up field would show.
            response.addHeader("subscription-userinfo", "upload=1024; download=2048; total=10240; expire=0");
            return response;
        });
        m_database = std::make_shared<Database>(AppPath::instance().databasePath());
        m_link.create();
        m_app = test::composeOverStandin(m_link, Config(),
                                         [database = m_database]() -> Database& { return *database; });
        // Each step is awaited before the next: the stored profiles are loaded, the view is
        // attached, and the core is connected before it is initialised. A test body therefore
        // starts with a core ready to check and preview profiles.
        test::await(m_app->loadStoredProfiles());
        test::await(m_app->attach(&m_view));
        test::await(m_link.controller().connectCore(), 20000);
        test::await(m_link.controller().initCore());
        m_actions = std::make_unique<ProfilesScreenOperations>(m_link.controller(), m_app->profiles(),
                                                               m_app->stateAccess(), m_app->stateAccess(),
                                                               m_link.core());
    }
    void cleanup() {
        // Restores English after the language test, also when a failed check left that test early
        // with Russian still loaded.
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        // Downloads a case left running end before the world goes.
        waitUntil([this] { return !anyUpdating(); }, 5000);
        // The picker and the bridge are taken away after the wait above, since an update that
        // fails while still running reports through the bridge.
        installPicker(nullptr);
        globalState().interfaceBridge = nullptr;
        test::await(m_database->profilesDao().all().get());
        // m_actions goes first because it was built over m_app's profiles and m_link's core. The
        // three moves below leave the members empty and pass ownership to m_link, which is retired
        // last.
        m_actions.reset();
        m_link.keepUntilEnd(std::move(m_app));
        m_link.keepUntilEnd(std::move(m_database));
        m_link.keepUntilEnd(std::move(m_server));
        m_link.retire();
    }

    void columnsFollowTheWidth_data() {
        // The pair 839 and 840 pins the exact width at which the third column appears, and 1000
        // shows that it is still three there. A width of zero must give one column, not none.
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("279") << 279.0 << 1;
        QTest::newRow("560") << 560.0 << 2;
        QTest::newRow("839") << 839.0 << 2;
        QTest::newRow("840") << 840.0 << 3;
        QTest::newRow("1000") << 1000.0 << 3;
        QTest::newRow("none") << 0.0 << 1;
    }
    void columnsFollowTheWidth() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(ProfilesViewModel::columnsFor(width), columns);
    }

    // A label a server named may carry a path, control characters or a leading dot; none of them reaches
    // the suggested file name.
    void exportNameIsCleanedOfWhatAServerSent_data() {
        // For "../../etc/passwd", dropping the separators gives "....etcpasswd" and dropping the
        // leading dots then gives "etcpasswd". The other order would leave "..etcpasswd", so the
        // expected text also fixes the order of the two steps. The dot inside "office.yaml" stays.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "office.yaml"
                               << "office.yaml";
        QTest::newRow("path") << "../../etc/passwd"
                              << "etcpasswd";
        QTest::newRow("backslash") << "a\\b"
                                   << "ab";
        QTest::newRow("control") << QStringLiteral("a\nb\tc") << "abc";
        QTest::newRow("hidden") << ".bashrc"
                                << "bashrc";
        // An empty expectation means that the name falls back to the profile's id, which is not
        // known until the profile is made in the test body.
        QTest::newRow("nothing left") << "/.."
                                      << "";
    }
    void exportNameIsCleanedOfWhatAServerSent() {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        Profile profile = Profile::normal({}, label);
        QCOMPARE(ProfilesViewModel::exportName(profile),
                 expected.isEmpty() ? QString::number(profile.id) : expected);
    }

    void rowsShowLabelUsageAgeAndSelection() {
        const Profile file = storedProfile(QStringLiteral("Local"));
        Profile never = storedProfile(QStringLiteral("Never"), url(QStringLiteral("never")));
        ProfilesViewModel model(store(), *m_actions, globalState());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.count(), 2);
        // Nothing was selected by hand: the first profile stored became the current one.
        QCOMPARE(model.data(model.index(0), ProfilesViewModel::selectedRole).toBool(), true);
        QCOMPARE(model.data(model.index(0), ProfilesViewModel::isUrlRole).toBool(), false);
        // Without a download there is no update date and no usage, which the rows give as an empty
        // age and a total of zero.
        QCOMPARE(model.data(model.index(1), ProfilesViewModel::ageRole).toString(), QString());
        QCOMPARE(model.data(model.index(1), ProfilesViewModel::totalRole).toDouble(), 0.0);

        model.sync(QString::number(never.id));
        // sync() returns before the download ends. A total above zero means that the usage header
        // has been read and has reached the row, so the checks after it need no wait of their own.
        QVERIFY(waitUntil(
            [&] { return model.data(model.index(1), ProfilesViewModel::totalRole).toDouble() > 0; }));
        QCOMPARE(model.data(model.index(1), ProfilesViewModel::downloadRole).toDouble(), 2048.0);
        QCOMPARE(model.data(model.index(1), ProfilesViewModel::ageRole).toString(),
                 QStringLiteral("Just now"));

        model.select(QString::number(never.id));
        // Selecting takes effect within the call, so the store and the row that lost the selection
        // are checked without waiting.
        QCOMPARE(store().currentProfileIdProvider.value(), std::optional<qint64>(never.id));
        QCOMPARE(model.data(model.index(0), ProfilesViewModel::selectedRole).toBool(), false);
        // Two profiles made right after one another must not share an id, as the id names the file
        // and marks the current profile.
        QVERIFY(file.id != never.id);
    }

    // The page stays alive on its tab while the language changes in the settings.
    void theAgeFollowsTheLanguage() {
        Profile dated = storedProfile(QStringLiteral("Dated"));
        // The date is set directly and the profile put again under its own id, which gives the row
        // an age without a download.
        dated.lastUpdateDate = timerSource().now();
        m_app->profiles().putProfile(dated);
        ProfilesViewModel model(store(), *m_actions, globalState());
        const auto age = [&model] {
            return model.data(model.index(0), ProfilesViewModel::ageRole).toString();
        };
        QVERIFY(waitUntil([&] { return age() == QLatin1String("Just now"); }));
        // Created after the first wait so that signals from filling the row are not counted below.
        QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        QCOMPARE(age(), QStringLiteral("Только что"));
        // One signal naming just the age role: the row is told to refresh its age and nothing
        // else. Argument 2 of dataChanged is the list of roles.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(2).value<QList<int>>(), QList<int>{ProfilesViewModel::ageRole});
    }

    // An empty answer (a stock panel's for an expired account) and a 404 fail the update and keep the
    // stored file; the good one is stored; one dialog lists the two failures; a file profile downloads
    // nothing; a second press while the pass runs starts nothing.
    void updateAllStoresTheGoodAndListsTheFailures() {
        storedProfile(QStringLiteral("Local"));
        const Profile good = storedProfile(QStringLiteral("Good"), url(QStringLiteral("good")));
        const Profile empty = storedProfile(QStringLiteral("Empty"), url(QStringLiteral("empty")));
        const Profile gone = storedProfile(QStringLiteral("Gone"), url(QStringLiteral("gone")));
        // Cut to 10 bytes, the file differs both from the fixture and from the empty answer, so
        // the later check can tell a kept file from one written anew in either way.
        QFile::resize(profilePath(empty), 10);
        ProfilesViewModel model(store(), *m_actions, globalState());
        // The second call comes while the first pass runs. If it started another pass, the counts
        // below would exceed 1.
        model.updateAll();
        model.updateAll();
        QVERIFY(model.updatingAll());
        QVERIFY(waitUntil([&] { return !model.updatingAll(); }, 10000));
        // Comparing the whole map also proves that the file profile sent no request, since an
        // extra key would fail the check.
        QCOMPARE(m_downloads, (QMap<QString, int>{{"good", 1}, {"empty", 1}, {"gone", 1}}));
        // The stored list follows the pass's end by a turn of the event loop.
        QVERIFY(waitUntil(
            [&] { return ProfilesExt::getProfile(profiles(), good.id)->lastUpdateDate.has_value(); }));
        QVERIFY(!ProfilesExt::getProfile(profiles(), empty.id)->lastUpdateDate.has_value());
        QCOMPARE(readFile(profilePath(empty)), profileYaml().left(10));
        QVERIFY(waitUntil([&] { return m_bridge.updatingLists.size() == 1; }));
        QStringList labels;
        for (const UpdatingMessage& message : m_bridge.updatingLists.first()) {
            labels.append(message.label);
        }
        // Sorted so that the test does not depend on which of the two failures was recorded first.
        labels.sort();
        QCOMPARE(labels, (QStringList{"Empty", "Gone"}));
    }

    void updateAllOfFileProfilesShowsNothing() {
        storedProfile(QStringLiteral("Local"));
        ProfilesViewModel model(store(), *m_actions, globalState());
        model.updateAll();
        QVERIFY(waitUntil([&] { return !model.updatingAll(); }));
        QVERIFY(m_downloads.isEmpty());
        QVERIFY(m_bridge.updatingLists.isEmpty());
    }

    // A profile whose own Sync runs is not downloaded a second time by update-all.
    void updateAllSkipsAProfileAlreadyUpdating() {
        const Profile busy = storedProfile(QStringLiteral("Busy"), url(QStringLiteral("busy")));
        storedProfile(QStringLiteral("Idle"), url(QStringLiteral("idle")));
        // Setting the flag by hand stands for a Sync in progress, with no need to time a real
        // download.
        store().isUpdatingProvider(ProfileExt::updatingKey(busy)).set(true);
        ProfilesViewModel model(store(), *m_actions, globalState());
        model.updateAll();
        QVERIFY(waitUntil([&] { return !model.updatingAll(); }));
        // Cleared before the comparison, because a failing QCOMPARE returns at once and cleanup()
        // would then wait its full limit for the flag to drop.
        store().isUpdatingProvider(ProfileExt::updatingKey(busy)).set(false);
        QCOMPARE(m_downloads, (QMap<QString, int>{{"idle", 1}}));
    }

    void syncOfAnEmptyDownloadKeepsTheProfileAndSaysSo() {
        const Profile profile = storedProfile(QStringLiteral("Expired"), url(QStringLiteral("empty")));
        ProfilesViewModel model(store(), *m_actions, globalState());
        model.sync(QString::number(profile.id));
        QVERIFY(waitUntil([&] { return !m_bridge.messages.isEmpty(); }, 5000));
        QCOMPARE(m_bridge.messages.first().title, QStringLiteral("Notice"));
        // The whole profile is compared, so a failed sync may not touch the update date or the
        // usage either.
        QCOMPARE(ProfilesExt::getProfile(profiles(), profile.id), std::optional<Profile>(profile));
        QCOMPARE(readFile(profilePath(profile)), profileYaml());
    }

    // The saved bytes are the profile's own; a missing file is saved empty (and made empty first);
    // cancelling says nothing.
    void exportSavesTheProfilesOwnBytes() {
        const Profile profile = storedProfile(QStringLiteral("../Office"));
        ProfilesViewModel model(store(), *m_actions, globalState());
        const QString target = m_home.filePath(QStringLiteral("exported.yaml"));
        // The picker's answer is the path the user is taken to have chosen; an unset answer, as
        // further down, is a cancelled dialog.
        m_picker.answer = target;
        model.exportFile(QString::number(profile.id));
        QVERIFY(waitUntil([&] { return !m_bridge.notices.isEmpty(); }));
        QCOMPARE(m_bridge.notices, QStringList{"Export Success"});
        // The label "../Office" reaches the picker as "Office", so the cleaned name is what the
        // dialog suggests, not the raw label.
        QCOMPARE(m_picker.askedName, QStringLiteral("Office"));
        QCOMPARE(readFile(target), profileYaml());
        QCOMPARE(readFile(profilePath(profile)), profileYaml());

        m_picker.answer.reset();
        model.exportFile(QString::number(profile.id));
        // The condition is never true, so this just runs the event loop for the full 200 and gives
        // a wrong second notice time to appear before the count is checked.
        waitUntil([] { return false; }, 200);
        QCOMPARE(m_bridge.notices.size(), 1);
    }

    void exportOfAMissingFileSavesAnEmptyOne() {
        const Profile profile = storedProfile(QStringLiteral("Gone"));
        QFile::remove(profilePath(profile));
        ProfilesViewModel model(store(), *m_actions, globalState());
        const QString target = m_home.filePath(QStringLiteral("empty.yaml"));
        m_picker.answer = target;
        model.exportFile(QString::number(profile.id));
        QVERIFY(waitUntil([&] { return !m_bridge.notices.isEmpty(); }));
        QCOMPARE(m_bridge.notices, QStringList{"Export Success"});
        QCOMPARE(readFile(target), QByteArray());
        // Exporting also created the missing stored file, not just the target.
        QVERIFY(QFile::exists(profilePath(profile)));
    }

    void previewGivesYamlOrSaysWhyNot() {
        const Profile profile = storedProfile(QStringLiteral("Office"));
        ProfilesViewModel model(store(), *m_actions, globalState());
        QSignalSpy ready(&model, &ProfilesViewModel::previewReady);
        model.preview(QString::number(profile.id));
        QVERIFY(ready.wait(10000));
        QCOMPARE(ready.first().at(0).toString(), QStringLiteral("Office"));
        QVERIFY(ready.first().at(1).toString().contains(QStringLiteral("proxies")));

        // The bracket opened in the new content is never closed, so it is not valid YAML and the
        // preview has to fail. The file is closed before preview() so that the core reads the
        // complete text.
        QFile::resize(profilePath(profile), 0);
        QFile file(profilePath(profile));
        file.open(QIODevice::WriteOnly);
        file.write("proxies: [unclosed");
        file.close();
        model.preview(QString::number(profile.id));
        QVERIFY(waitUntil([&] { return !m_bridge.notices.isEmpty(); }, 10000));
        // Still the one signal from the first preview: a failure is told by a notice and never as
        // an empty preview.
        QCOMPARE(ready.size(), 1);
    }

    void deletingTheOnlyProfileAfterConfirmLeavesNoneCurrent() {
        const Profile profile = storedProfile(QStringLiteral("Only"));
        ProfilesViewModel model(store(), *m_actions, globalState());
        // The first pass answers the question with no and the row must stay; the second answers
        // yes. Waiting for the message first makes sure the question was really asked before the
        // count is checked.
        m_bridge.answer = false;
        model.remove(QString::number(profile.id));
        QVERIFY(waitUntil([&] { return m_bridge.messages.size() == 1; }));
        QCOMPARE(model.count(), 1);
        m_bridge.answer = true;
        model.remove(QString::number(profile.id));
        QVERIFY(waitUntil([&] { return model.count() == 0; }));
        QCOMPARE(m_bridge.messages.last().text,
                 QStringLiteral("Are you sure you want to delete the current Profile?"));
        // With no profile left, the current id has to be empty rather than keep pointing at the
        // deleted one.
        QCOMPARE(store().currentProfileIdProvider.value(), std::nullopt);
    }

    void addUrlIsAnHttpAddress_data() {
        // An empty error means the text is accepted. The ftp row is a well-formed address, so it
        // shows that the scheme is checked and not just the form.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "cannot be empty";
        QTest::newRow("no scheme") << "example.com"
                                   << "must be a url";
        QTest::newRow("ftp") << "ftp://example.com/sub"
                             << "must be a url";
        QTest::newRow("https") << "https://example.com/sub"
                               << "";
    }
    void addUrlIsAnHttpAddress() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(ProfilesViewModel::addUrlError(text), error);
    }

    void addingByUrlStoresTheDownloadedProfileAsCurrent() {
        ProfilesViewModel model(store(), *m_actions, globalState());
        model.addFromUrl(url(QStringLiteral("fresh")));
        // Both conditions are needed, since the row may be there while the profile is still marked
        // as updating; the usage and the file are read once both hold.
        QVERIFY(waitUntil([&] { return model.count() == 1 && !anyUpdating(); }, 10000));
        const Profile added = profiles().first();
        QCOMPARE(store().currentProfileIdProvider.value(), std::optional<qint64>(added.id));
        QCOMPARE(added.subscriptionInfo->total, 10240);
        QCOMPARE(readFile(profilePath(added)), profileYaml());
    }

    // Dropping the first of four just below the third reports (0, 3) and lands it at 2; saving stores
    // that order.
    void sortSheetMovesByDropPlace() {
        QList<Profile> four;
        for (const char* label : {"A", "B", "C", "D"}) {
            four.append(storedProfile(QString::fromLatin1(label)));
        }
        ProfilesViewModel model(store(), *m_actions, globalState());
        ProfileOrderModel order;
        QAbstractItemModelTester tester(&order, QAbstractItemModelTester::FailureReportingMode::QtTest);
        order.load(model.orderRows());
        // The target 3 is counted with the dragged row still in place. Taking A out of A, B, C, D
        // moves the later rows up by one, so A goes in at 3 - 1 = 2, giving B, C, A, D.
        order.move(0, 3);
        QStringList labels;
        for (int row = 0; row < order.count(); ++row) {
            labels.append(order.data(order.index(row), ProfileOrderModel::labelRole).toString());
        }
        QCOMPARE(labels, (QStringList{"B", "C", "A", "D"}));
        // The sort list works on its own copy of the rows: the store keeps the old order until
        // saveOrder() is called, so closing the sheet without saving changes nothing.
        QCOMPARE(profiles().first().label, QStringLiteral("A"));
        model.saveOrder(order.ids());
        QCOMPARE(profiles().at(2).label, QStringLiteral("A"));
        QCOMPARE(profiles().at(0).label, QStringLiteral("B"));
    }

    void formChecksItsFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("error");
        const QString good = QStringLiteral("https://example.com/sub");
        QTest::newRow("no name") << "" << good << "60"
                                 << "Please input the profile name";
        QTest::newRow("no url") << "A"
                                << ""
                                << "60"
                                << "Please input the profile URL";
        QTest::newRow("not a url") << "A"
                                   << "abc"
                                   << "60"
                                   << "Please input a valid profile URL";
        QTest::newRow("ftp") << "A"
                             << "ftp://example.com/sub"
                             << "60"
                             << "Please input a valid profile URL";
        QTest::newRow("no interval") << "A" << good << ""
                                     << "Please enter the auto update interval time";
        // The interval must be a whole number, so "1.5" is refused, while zero and negative
        // numbers pass as the two rows below show.
        QTest::newRow("fraction") << "A" << good << "1.5"
                                  << "Please input a valid interval time format";
        QTest::newRow("negative") << "A" << good << "-5"
                                  << "";
        QTest::newRow("zero") << "A" << good << "0"
                              << "";
    }
    void formChecksItsFields() {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, interval);
        QFETCH(QString, error);
        // The three results are joined, so a row passes only if exactly the expected field
        // complains; a second complaint would be appended and break the comparison.
        const QStringList errors{EditProfileForm::checkName(name), EditProfileForm::checkUrl(url),
                                 EditProfileForm::checkInterval(interval)};
        QCOMPARE(errors.join(QString()), error);
    }

    // A name-only change is stored at once; a hidden or unreadable interval keeps the stored one.
    void nameOnlyChangeStoresAtOnceKeepingTheInterval_data() {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<qint64>("minutes");
        // With auto-update off, the unreadable "soon" is ignored and the stored 1440 minutes,
        // which is one day, stay. With it on, "-5" is taken as typed.
        QTest::newRow("hidden, unreadable") << false << "soon" << qint64(1440);
        QTest::newRow("shown, changed") << true << "-5" << qint64(-5);
    }
    void nameOnlyChangeStoresAtOnceKeepingTheInterval() {
        QFETCH(bool, autoUpdate);
        QFETCH(QString, interval);
        QFETCH(qint64, minutes);
        const Profile profile = storedProfile(QStringLiteral("Old"), url(QStringLiteral("sub")));
        EditProfileForm form(store(), *m_actions, globalState());
        QSignalSpy done(&form, &EditProfileForm::done);
        form.setProfileId(QString::number(profile.id));
        QCOMPARE(form.property("interval").toString(), QStringLiteral("1440"));
        form.setProperty("name", QStringLiteral("New"));
        form.setProperty("autoUpdate", autoUpdate);
        form.setProperty("interval", interval);
        form.submit();
        // Checked without a wait: with the URL unchanged, submit() stores the profile and emits
        // done before it returns.
        QCOMPARE(done.size(), 1);
        const Profile stored = profiles().first();
        QCOMPARE(stored.label, QStringLiteral("New"));
        QCOMPARE(stored.autoUpdate, autoUpdate);
        // Cast to minutes so that the comparison does not depend on the unit in which the profile
        // keeps its duration.
        QCOMPARE(std::chrono::duration_cast<std::chrono::minutes>(stored.autoUpdateDuration).count(),
                 minutes);
        QVERIFY(m_downloads.isEmpty());
    }

    // A changed URL is stored with the other edits only once it downloaded; a failed one changes nothing.
    void changedUrlIsStoredOnlyAfterItsDownload() {
        const Profile profile = storedProfile(QStringLiteral("Old"), url(QStringLiteral("sub")));
        EditProfileForm form(store(), *m_actions, globalState());
        form.setProfileId(QString::number(profile.id));
        form.setProperty("name", QStringLiteral("New"));
        form.setProperty("url", url(QStringLiteral("gone")));
        form.submit();
        // Compared twice, right after submit() and again once the 404 was reported, so the new
        // name is stored neither ahead of the download nor after its failure.
        QCOMPARE(profiles().first(), profile);
        QVERIFY(waitUntil([&] { return !m_bridge.notices.isEmpty(); }, 5000));
        QCOMPARE(profiles().first(), profile);

        // The same form is used again after the failure. The name is not set a second time, so the
        // form must have kept "New" for it to arrive together with the new URL.
        form.setProperty("url", url(QStringLiteral("moved")));
        form.submit();
        QVERIFY(waitUntil([&] { return profiles().first().label == QLatin1String("New"); }, 5000));
        QCOMPARE(profiles().first().url, url(QStringLiteral("moved")));
        QCOMPARE(m_downloads.value(QStringLiteral("moved")), 1);
    }

    // Uploaded content the core refuses: the core's text in a "Notice" dialog, nothing stored, the sheet
    // stays. Accepted content is stored; Cancel to the auto-update question keeps it on.
    void uploadedContentIsCheckedAtSave() {
        const Profile profile = storedProfile(QStringLiteral("Sub"), url(QStringLiteral("sub")));
        EditProfileForm form(store(), *m_actions, globalState());
        QSignalSpy done(&form, &EditProfileForm::done);
        form.setProfileId(QString::number(profile.id));
        QVERIFY(!form.fileLine().isEmpty());
        m_picker.openAnswer = m_home.filePath(QStringLiteral("upload.yaml"));
        QFile upload(*m_picker.openAnswer);
        upload.open(QIODevice::WriteOnly);
        upload.write("proxies: [unclosed");
        upload.close();
        form.upload();
        QVERIFY(waitUntil([&] { return form.hasPending(); }));
        QVERIFY(form.fileLine().endsWith(QStringLiteral("Just now")));
        m_bridge.answer = false;
        form.submit();
        // Two dialogs are expected in this order: the question about auto-update, answered with
        // Cancel, and then the core's refusal at index 1.
        QVERIFY(waitUntil([&] { return m_bridge.messages.size() == 2; }, 5000));
        QCOMPARE(m_bridge.messages.at(1).title, QStringLiteral("Notice"));
        QVERIFY(!m_bridge.messages.at(1).text.isEmpty());
        // The form has to become free again after a refusal, or the user could not submit
        // corrected content. done must stay silent, as it would close the sheet.
        QVERIFY(waitUntil([&] { return !form.busy(); }));
        QCOMPARE(done.size(), 0);
        QCOMPARE(readFile(profilePath(profile)), profileYaml());

        // The long comment line makes this content 4110 bytes against the 18 of the refused one.
        // hasPending() is already true and both file lines end in "Just now", so the wait below
        // relies on the line changing in some other part.
        const QByteArray valid = "proxies: []\n#" + QByteArray(4096, 'x') + '\n';
        upload.open(QIODevice::WriteOnly);
        upload.write(valid);
        upload.close();
        const QString refusedLine = form.fileLine();
        form.upload();
        QVERIFY(waitUntil([&] { return form.fileLine() != refusedLine; }));
        form.submit();
        QVERIFY(waitUntil([&] { return done.size() == 1; }, 5000));
        QCOMPARE(readFile(profilePath(profile)), valid);
        // The bridge still answers no, so Cancel left auto-update on for the content that was
        // stored as well.
        QVERIFY(profiles().first().autoUpdate);
    }

    // The editor's text the core refuses keeps the editor open with the core's words.
    void editedTextIsCheckedByTheCore() {
        const Profile profile = storedProfile(QStringLiteral("Local"));
        EditProfileForm form(store(), *m_actions, globalState());
        form.setProfileId(QString::number(profile.id));
        QCOMPARE(form.editorOpening().value(QStringLiteral("text")).toString(),
                 QString::fromUtf8(profileYaml()));
        QJSEngine engine;
        // The C++ value and the script's "answers" refer to the same array, so what the callback
        // pushes can be read here without asking the engine again.
        QJSValue answers = engine.newArray();
        engine.globalObject().setProperty(QStringLiteral("answers"), answers);
        const QJSValue record = engine.evaluate(QStringLiteral("(accepted) => answers.push(accepted)"));
        form.checkEditedText(QStringLiteral("proxies: [unclosed"), record);
        QVERIFY(waitUntil([&] { return answers.property(QStringLiteral("length")).toInt() == 1; }, 5000));
        QCOMPARE(answers.property(0).toBool(), false);
        // The refusal raised one dialog. The callback gets false on top of it, which is how the
        // editor learns that it must stay open.
        QCOMPARE(m_bridge.messages.size(), 1);
        form.checkEditedText(QStringLiteral("proxies: []\n"), record);
        QVERIFY(waitUntil([&] { return answers.property(QStringLiteral("length")).toInt() == 2; }, 5000));
        QCOMPARE(answers.property(1).toBool(), true);
        // Checking a text does not take it over: the form has pending content only after
        // acceptEditedText(), so the two calls must come in this order.
        QVERIFY(!form.hasPending());
        form.acceptEditedText(QStringLiteral("proxies: []\n"));
        QVERIFY(form.hasPending());
    }

    // Leaving with new content asks; Cancel drops it and stores nothing.
    void leavingWithPendingContentAsks() {
        const Profile profile = storedProfile(QStringLiteral("Local"));
        EditProfileForm form(store(), *m_actions, globalState());
        QSignalSpy dismissed(&form, &EditProfileForm::dismissed);
        form.setProfileId(QString::number(profile.id));
        form.acceptEditedText(QStringLiteral("proxies: []\n"));
        m_bridge.answer = false;
        form.leave();
        // Declining to save still leaves the page, through dismissed, while the stored file keeps
        // its old bytes.
        QVERIFY(waitUntil([&] { return dismissed.size() == 1; }));
        QCOMPARE(m_bridge.messages.first().text,
                 QStringLiteral("The file has been modified. Do you want to save the changes?"));
        QCOMPARE(readFile(profilePath(profile)), profileYaml());
    }
};

// The application object is made before the test object, so the members start with one in place.
// The include below is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestProfileScreens)
#include "tst_profile_screens.moc"

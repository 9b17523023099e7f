/*
 * Exercises ProfileOperations against FakeHost, an in-memory ProfilesHost that keeps the profile
 * list and the current id and appends outside effects as text to one ordered list. Each test fills
 * the host, builds the operations over it and over paths in a temporary directory, runs them, and
 * then looks at the resulting state, the recorded calls or both. Downloads only stamp a fixed
 * time, except in the last test, which hands the host a real Request and local servers so that two
 * downloads overlap.
 */
#include "controller/profile_operations.h"
#include "net/request.h"
#include "profile/profiles_ext.h"
#include "storage/app_path.h"
#include "support/http_stub.h"
#include "support/log_capture.h"
#include "support/raw_http_server.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// Changes to the list and to the current id are made directly and not recorded; the remaining
// actions only leave a line in calls. A test can therefore check that an operation changed the
// state without starting anything else.
class FakeHost : public ProfilesHost {
public:
    QList<Profile> list;
    // Empty means that no profile is current, which is also the state expected after the only
    // profile is deleted.
    std::optional<qint64> current;
    // What happened outside the list, in order: "updating profile_1 true", "apply", "updateStatus false",
    // "download 1", "deleteFile <path>".
    QStringList calls;
    // Ids whose download fails.
    QSet<qint64> failing;
    // Ids whose download brings the content the file holds already.
    QSet<qint64> unchanged;
    // Stamp given to each successful download, so a stored result can be told from a profile that
    // was left untouched.
    DateTime downloadTime = DateTime::parse(u"2024-05-01T08:30:00");
    // When set, a download really fetches the profile's URL through it first.
    Request* network = nullptr;

    QList<Profile> profiles() const override { return list; }
    // The update tests rely on a known id being replaced in its place: after updating profile 1
    // they read the new date from list.first().
    void putProfile(const Profile& profile) override {
        list = ProfilesExt::copyAndAddProfile(list, profile).profiles;
    }
    // An unknown id leaves the list as it is. The current id is not adjusted here, so choosing a
    // successor is up to ProfileOperations.
    void removeProfile(qint64 id) override {
        list.removeIf([id](const Profile& p) { return p.id == id; });
    }
    void reorderProfiles(const QList<Profile>& profiles) override { list = profiles; }
    std::optional<qint64> currentProfileId() const override { return current; }
    void setCurrentProfileId(std::optional<qint64> id) override { current = id; }
    void setIsUpdating(const QString& key, bool isUpdating) override {
        calls.append(QStringLiteral("updating %1 %2").arg(key, isUpdating ? u"true" : u"false"));
    }
    // The call is recorded before anything can fail, so failed attempts show up in calls too. The
    // profile is a copy: its new date reaches the list only when the caller stores the returned
    // SavedProfile.
    QCoro::Task<SavedProfile> downloadProfile(Profile profile) override {
        calls.append(QStringLiteral("download %1").arg(profile.id));
        if (failing.contains(profile.id)) {
            throw std::runtime_error("Cannot reach https://sub.example: connection refused");
        }
        if (network) {
            // The response itself is dropped; what counts is how long it takes and whether it
            // fails. An exception leaves the coroutine here, before the date is stamped.
            auto fetching = network->getFileResponseForUrl(profile.url);
            co_await fetching;
        }
        profile.lastUpdateDate = downloadTime;
        // For the current profile, changed decides what follows: true leads to "apply", false to
        // "keep".
        co_return SavedProfile{.profile = profile, .changed = !unchanged.contains(profile.id)};
    }
    // Nothing on disk is touched, so a file that disappears during a test was removed by
    // ProfileOperations itself.
    QCoro::Task<QString> deleteFile(QString path) override {
        calls.append(QStringLiteral("deleteFile ") + path);
        co_return QString();
    }
    void applyProfileDebounce() override { calls.append(QStringLiteral("apply")); }
    void keepAppliedContent(const Profile&, const Profile& after) override {
        calls.append(QStringLiteral("keep %1").arg(after.id));
    }
    QCoro::Task<void> updateStatus(bool isStart) override {
        calls.append(QStringLiteral("updateStatus %1").arg(isStart ? u"true" : u"false"));
        co_return;
    }
};

// Gives a URL profile labelled after its id, so id 2 becomes "P2"; an empty url gives one that the
// update passes leave alone. The id is set by hand because the failing and unchanged sets and the
// recorded calls go by it.
Profile profile(qint64 id, const QString& url = QStringLiteral("https://sub.example/s")) {
    Profile p = Profile::normal(url, QStringLiteral("P%1").arg(id));
    p.id = id;
    return p;
}

} // namespace

class TestProfileOperations : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Built anew before each test, but over the same temporary directory, so files written by one
    // test are still there for the next.
    std::unique_ptr<AppPath> m_paths;

private Q_SLOTS:
    void init() {
        m_paths = std::make_unique<AppPath>(AppDirs{.home = m_home.path(), .temp = m_home.path()});
    }

    void putMakesTheFirstProfileCurrentOnly() {
        FakeHost host;
        ProfileOperations ops(host, *m_paths);
        ops.putProfile(profile(1));
        QCOMPARE(host.current, 1);
        ops.putProfile(profile(2));
        QCOMPARE(host.current, 1);
        QCOMPARE(host.list.size(), 2);
        QVERIFY(host.calls.isEmpty()); // no set-up started here
    }

    void deletingTheCurrentProfileMakesTheFirstRemainingCurrent() {
        FakeHost host;
        host.list = {profile(1), profile(2), profile(3)};
        host.current = 2;
        ProfileOperations ops(host, *m_paths);
        // Profile 2 sits in the middle of the list: the successor is the first of the rest, 1, and
        // not the one that followed it, 3.
        ops.deleteProfile(2);
        QCOMPARE(host.current, 1);
        QVERIFY(!host.calls.join(u'\n').contains(QStringLiteral("updateStatus")));
    }

    void deletingTheOnlyProfileStopsTheProxy() {
        FakeHost host;
        host.list = {profile(1)};
        host.current = 1;
        ProfileOperations ops(host, *m_paths);
        ops.deleteProfile(1);
        QCOMPARE(host.current, std::nullopt);
        QVERIFY(host.list.isEmpty());
        // The stop may be recorded only after deleteProfile() has returned, so it is waited for,
        // while the list and the current id are checked at once.
        QVERIFY(test::waitUntil([&] { return host.calls.contains(QStringLiteral("updateStatus false")); }));
    }

    void deletingAnotherProfileChangesNeitherCurrentNorProxy() {
        FakeHost host;
        host.list = {profile(1), profile(2)};
        host.current = 1;
        ProfileOperations ops(host, *m_paths);
        ops.deleteProfile(2);
        QCOMPARE(host.current, 1);
        QCOMPARE(host.list.size(), 1);
        // One call is expected, the removal of the providers folder; an apply or a status change
        // would come in as an extra or a different entry.
        QVERIFY(test::waitUntil([&] { return host.calls.size() == 1; }));
        QCOMPARE(host.calls.first(),
                 QStringLiteral("deleteFile ") + m_paths->getProvidersDirPath(QStringLiteral("2")));
    }

    void clearEffectRemovesTheFileAndAsksTheCoreForTheFolder() {
        FakeHost host;
        ProfileOperations ops(host, *m_paths);
        const QString file = m_paths->getProfilePath(QStringLiteral("5"));
        // The folder for profile files need not exist yet in the temporary home, and opening a
        // file does not create its parent folders.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        test::await(ops.clearEffect(5));
        // The profile's own file is removed directly, whereas the providers folder goes through
        // the host's deleteFile().
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(host.calls, QStringList{QStringLiteral("deleteFile ") +
                                         m_paths->getProvidersDirPath(QStringLiteral("5"))});
    }

    // Each row ends with "updating profile_1 false", even the silent ones that never set it to
    // true: the marker is cleared whatever showLoading says. An apply appears only where the
    // profile is current and its content has changed.
    void updateOfTheCurrentProfileStoresAndApplies_data() {
        QTest::addColumn<bool>("isCurrent");
        QTest::addColumn<bool>("showLoading");
        QTest::addColumn<bool>("unchanged");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("current, shown")
            << true << true << false
            << QStringList{"updating profile_1 true", "download 1", "apply", "updating profile_1 false"};
        QTest::newRow("not current, silent")
            << false << false << false << QStringList{"download 1", "updating profile_1 false"};
        // The core has the content already: no set-up, the applied one stands for the new update time.
        QTest::newRow("current, content unchanged")
            << true << false << true << QStringList{"download 1", "keep 1", "updating profile_1 false"};
    }
    void updateOfTheCurrentProfileStoresAndApplies() {
        QFETCH(bool, isCurrent);
        QFETCH(bool, showLoading);
        QFETCH(bool, unchanged);
        QFETCH(QStringList, calls);
        FakeHost host;
        host.list = {profile(1), profile(2)};
        // Updating profile 1 while 2 is current covers the case where the result is stored without
        // an apply.
        host.current = isCurrent ? 1 : 2;
        if (unchanged) {
            host.unchanged = {1};
        }
        ProfileOperations ops(host, *m_paths);
        test::await(ops.updateProfile(profile(1), showLoading));
        QCOMPARE(host.calls, calls);
        // The new date is stored in every row, also when the content was the same.
        QCOMPARE(host.list.first().lastUpdateDate, host.downloadTime);
    }

    void failedUpdateClearsTheMarkerAndPassesTheErrorOn() {
        FakeHost host;
        host.list = {profile(1)};
        host.current = 1;
        host.failing = {1};
        ProfileOperations ops(host, *m_paths);
        // The exception must still reach the caller after the marker has been cleared; in between,
        // nothing is stored and nothing applied.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(ops.updateProfile(profile(1), true)));
        QCOMPARE(host.calls,
                 (QStringList{"updating profile_1 true", "download 1", "updating profile_1 false"}));
        QCOMPARE(host.list.first().lastUpdateDate, std::nullopt);
    }

    // With a period of 24 h, profile 1 (25 h old), 5 (48 h) and 3 (not updated before) are due.
    // Profile 2 (23 h) is too recent, 4 has no URL and 6 has its auto-update switched off. Profile
    // 3 fails, yet 5 behind it is still downloaded.
    void autoUpdateTakesTheDueProfilesAndSurvivesFailures() {
        test::VirtualTime clock;
        // The ages below are counted back from the virtual time, so they do not drift while the
        // test runs.
        const DateTime now = clock.now();
        auto withLastUpdate = [&](qint64 id, std::optional<std::chrono::hours> ago, const QString& url) {
            Profile p = profile(id, url);
            p.autoUpdateDuration = 24h;
            if (ago) {
                // The age is subtracted as a negative offset: 25 h becomes -90000000000
                // microseconds.
                p.lastUpdateDate = now.addMicroseconds(-std::chrono::microseconds(*ago).count());
            }
            return p;
        };
        FakeHost host;
        Profile off = withLastUpdate(6, std::nullopt, QStringLiteral("https://sub.example/6"));
        off.autoUpdate = false;
        host.list = {withLastUpdate(1, 25h, QStringLiteral("https://sub.example/1")),
                     withLastUpdate(2, 23h, QStringLiteral("https://sub.example/2")),
                     withLastUpdate(3, std::nullopt, QStringLiteral("https://sub.example/3")),
                     withLastUpdate(4, std::nullopt, QString()),
                     withLastUpdate(5, 48h, QStringLiteral("https://sub.example/5")),
                     off};
        host.failing = {3};
        ProfileOperations ops(host, *m_paths);
        test::LogCapture log;
        test::await(ops.autoUpdateProfiles());
        QCOMPARE(host.calls.filter(QStringLiteral("download")),
                 (QStringList{"download 1", "download 3", "download 5"}));
        // Unlike the user's pass further down, the automatic one does not switch the busy marker
        // on.
        QVERIFY(!host.calls.contains(QStringLiteral("updating profile_1 true")));
        // A single line for the whole pass: the profiles that succeeded or were passed over log
        // nothing.
        QCOMPARE(log.logs.size(), 1);
        QCOMPARE(log.logs.first().logLevel, LogLevel::warning);
        QCOMPARE(log.logs.first().payload,
                 QStringLiteral("[APP] Cannot reach https://sub.example: connection refused"));
    }

    // The user's pass: every URL profile, each with its busy marker, the skipped and the file profiles
    // left alone, the failures collected with their labels in the order they happened.
    void userPassUpdatesUrlProfilesAndCollectsFailures() {
        FakeHost host;
        host.list = {profile(1), profile(2), profile(3, QString()), profile(4), profile(5)};
        host.failing = {2, 5};
        ProfileOperations ops(host, *m_paths);
        // Profile 3 has no URL and the predicate skips 4, which leaves 1, 2 and 5 to download. Of
        // these 2 and 5 fail, and the pass returns them instead of throwing.
        const QList<UpdatingMessage> failures =
            test::await(ops.updateProfiles(host.list, [](const Profile& p) { return p.id == 4; }));
        QCOMPARE(host.calls.filter(QStringLiteral("download")),
                 (QStringList{"download 1", "download 2", "download 5"}));
        QVERIFY(host.calls.contains(QStringLiteral("updating profile_1 true")));
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures.at(0).label, QStringLiteral("P2"));
        QCOMPARE(failures.at(1).label, QStringLiteral("P5"));
        QVERIFY(!failures.at(0).message.isEmpty());
    }

    void slowServerHoldsBackOnlyItsOwnAutoUpdate() {
        // A byte every 200 ms: the download never falls silent and ends only at its deadline.
        const test::RawHttpServer trickling(test::RawHttpServer::response(200, QByteArray(100, 'x')), 0, 200);
        test::HttpStub fast;
        fast.route("/sub", [] { return QHttpServerResponse(QByteArray("proxies: []\n")); });
        // The trickling body alone would need 100 x 200 ms = 20 s, far beyond this deadline of 1
        // s, while the local stub answers at once.
        Request network({}, DownloadLimits{.deadline = 1s});
        FakeHost host;
        host.network = &network;
        host.list = {profile(1, QStringLiteral("http://127.0.0.1:%1/sub").arg(trickling.port())),
                     profile(2, fast.url("/sub").toString())};
        ProfileOperations ops(host, *m_paths);
        test::LogCapture log;
        // Not awaited yet, so that the state in the middle of the pass can be checked. Were the
        // downloads run one after another, the second could not finish before the first had timed
        // out.
        auto pass = ops.autoUpdateProfiles();
        QVERIFY(test::waitUntil([&] { return host.list.last().lastUpdateDate.has_value(); }));
        QVERIFY(!pass.isReady()); // the first profile, ahead in the list, is still downloading
        // Running the pass to its end also keeps it from using the host and the network after they
        // are destroyed.
        test::await(std::move(pass));
        QCOMPARE(host.list.first().lastUpdateDate, std::nullopt);
        QCOMPARE(host.calls.filter(QStringLiteral("download")), (QStringList{"download 1", "download 2"}));
        // The message names only the scheme and host; the port and the path of the profile's URL
        // are left out.
        QCOMPARE(log.lines(LogLevel::warning),
                 QStringList{QStringLiteral("[APP] The request to http://127.0.0.1 timed out")});
    }
};

QTEST_GUILESS_MAIN(TestProfileOperations)
#include "tst_profile_operations.moc"

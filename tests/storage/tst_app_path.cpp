/*
 * Checks the paths AppPath derives from its base directories, how the data directory is chosen and
 * created, which access rights are set, and what is cleaned from the temporary root. Most tests
 * build their own AppPath from explicit directories and so do not depend on the machine. The last
 * one uses the process-wide instance, and does so after TempHome has been set up, because the
 * instance takes its directories from the environment. No other test here touches that instance.
 */
#include "storage/app_path.h"
#include "support/file_contents.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

namespace {

// Mode 0700: the owner may read, write and enter, and nobody else has access.
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Lets rights be compared with plain owner, group and other flags; without the mask a directory of
// mode 0700 would not equal ownerOnly.
QFileDevice::Permissions accessOf(const QString& path) {
    // Qt reports the owner bits twice (as "user" and "owner"); compare the owner, group and other bits.
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

} // namespace

class TestAppPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The paths are computed while the table is built, so layout() has just strings to compare.
    // None of the directories needs to exist.
    void layout_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const AppPath paths(AppDirs{.home = QStringLiteral("/h"),
                                    .temp = QStringLiteral("/t"),
                                    .downloads = QStringLiteral("/d"),
                                    .executable = QStringLiteral("/opt/nelmo")});
        QTest::newRow("home") << paths.homeDirPath() << QStringLiteral("/h");
        QTest::newRow("database") << paths.databasePath() << QStringLiteral("/h/database.sqlite");
        QTest::newRow("config") << paths.configFilePath() << QStringLiteral("/h/config.yaml");
        QTest::newRow("profiles") << paths.profilesPath() << QStringLiteral("/h/profiles");
        // The id becomes a file name here, /h/profiles/42.yaml, but a folder name for providers,
        // /h/profiles/providers/42.
        QTest::newRow("profile") << paths.getProfilePath(QStringLiteral("42"))
                                 << QStringLiteral("/h/profiles/42.yaml");
        QTest::newRow("providers root")
            << paths.getProvidersRootPath() << QStringLiteral("/h/profiles/providers");
        QTest::newRow("providers") << paths.getProvidersDirPath(QStringLiteral("42"))
                                   << QStringLiteral("/h/profiles/providers/42");
        QTest::newRow("scripts") << paths.scriptsDirPath() << QStringLiteral("/h/scripts");
        QTest::newRow("script") << paths.getScriptPath(QStringLiteral("7"))
                                << QStringLiteral("/h/scripts/7.js");
        QTest::newRow("preferences") << paths.sharedPreferencesPath()
                                     << QStringLiteral("/h/shared_preferences.json");
        QTest::newRow("lock") << paths.lockFilePath() << QStringLiteral("/h/NELMO.lock");
        QTest::newRow("activation") << paths.activationSocketPath() << QStringLiteral("/h/NELMO.activate");
        QTest::newRow("saved desktop proxy")
            << paths.desktopProxySavedPath() << QStringLiteral("/h/desktop_proxy_saved.json");
        QTest::newRow("downloads") << paths.downloadDirPath() << QStringLiteral("/d");
        // The core is looked up beside the executable, not in the home directory.
        QTest::newRow("core") << paths.corePath() << QStringLiteral("/opt/nelmo/NelmoCore");
    }
    void layout() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    void tempFilePathIsFreshEachTime() {
        const AppPath paths(AppDirs{.home = QStringLiteral("/h"), .temp = QStringLiteral("/t")});
        const QString first = paths.tempFilePath();
        const QString second = paths.tempFilePath();
        QVERIFY(first != second);
        QVERIFY2(first.startsWith(QStringLiteral("/t/temp")), qPrintable(first));
        // Both names lie in the same directory, so what differs is the file name, which starts
        // with "temp".
        QCOMPARE(QFileInfo(first).path(), QFileInfo(second).path());
    }

    // A kill leaves the run's temporary directory (staged profiles with their credentials) behind.
    void leftoversOfEarlierRunsGoAndThisRunsStay() {
        QTemporaryDir root;
        // The temporary root holds one folder per run. This AppPath owns run-mine, and whatever
        // else lies in the root counts as left over.
        const QString temp = AppPath::temporaryRootIn(root.path());
        const AppPath paths(AppDirs{.home = root.path(), .temp = temp + QStringLiteral("/run-mine")});
        const QString outside = root.filePath(QStringLiteral("outside"));
        QVERIFY(test::writeFile(outside, "kept"));
        QVERIFY(test::writeFile(temp + QStringLiteral("/run-killed/temp123"), "proxies: [secret]"));
        QVERIFY(test::writeFile(temp + QStringLiteral("/run-killed/validateAbc123"), "secret"));
        QVERIFY(test::writeFile(temp + QStringLiteral("/stray"), "x"));
        // Both links lead out of the temporary root. The folder link points to its parent, so
        // following it would delete the outside file and even run-mine; the links themselves must
        // go and their targets stay.
        QVERIFY(QFile::link(outside, temp + QStringLiteral("/link")));
        QVERIFY(QFile::link(root.path(), temp + QStringLiteral("/folder-link")));
        QVERIFY(test::writeFile(temp + QStringLiteral("/run-mine/temp456"), "in use"));

        // The returned list is empty although four entries were removed, so it does not report
        // what was deleted.
        QCOMPARE(paths.removeLeftoverTemporaryFiles(), QStringList());
        // Hidden and System make the listing include dot files and broken links, which would
        // otherwise go unnoticed if they were left.
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("run-mine")});
        QCOMPARE(test::readFile(temp + QStringLiteral("/run-mine/temp456")), "in use");
        QCOMPARE(test::readFile(outside), "kept");
        QCOMPARE(paths.tempDirPath(), temp + QStringLiteral("/run-mine"));
    }

    void homeDirChoice_data() {
        QTest::addColumn<bool>("idExists");
        QTest::addColumn<bool>("executableExists");
        QTest::addColumn<QString>("expected");
        // With neither folder present, the one named after the application id is created. A folder
        // named after the executable is used when it is the only one; if both exist, the id wins.
        QTest::newRow("neither: id created") << false << false << QString::fromLatin1(AppPath::applicationId);
        QTest::newRow("executable folder only") << false << true << QStringLiteral("nelmo");
        QTest::newRow("both: id wins") << true << true << QString::fromLatin1(AppPath::applicationId);
    }
    void homeDirChoice() {
        QFETCH(bool, idExists);
        QFETCH(bool, executableExists);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Not created here, so in the "neither" case resolveHomeDir also has to create the parent
        // folder.
        const QString data = root.filePath(QStringLiteral("share"));
        if (idExists) {
            QVERIFY(QDir().mkpath(data + u'/' + QString::fromLatin1(AppPath::applicationId)));
        }
        if (executableExists) {
            QVERIFY(QDir().mkpath(data + QStringLiteral("/nelmo")));
        }
        const QString home = AppPath::resolveHomeDir(data, QStringLiteral("nelmo"));
        QCOMPARE(home, data + u'/' + expected);
        QVERIFY(QFileInfo(home).isDir());
        // Rights are checked only where resolveHomeDir made the folder. In the other cases the
        // test made it with mkpath, under whatever umask the process has.
        if (!idExists && !executableExists) {
            QCOMPARE(accessOf(home), ownerOnly);
        }
    }

    void processInstanceFollowsTheEnvironment() {
        // Has to come before the first call of AppPath::instance(), which would otherwise resolve
        // the real home directory.
        test::TempHome temp;
        // A home left readable by everyone, as an older build or a restored backup leaves it.
        const QString home =
            temp.path() + QStringLiteral("/.local/share/") + QString::fromLatin1(AppPath::applicationId);
        QVERIFY(QDir().mkpath(home));
        // Mode 0755 for the folder, and 0644 for the database below, so that the checks can tell
        // whether the rights were really narrowed.
        QVERIFY(QFile::setPermissions(home, ownerOnly | QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther));
        const QString database = home + QStringLiteral("/database.sqlite");
        QFile file(database);
        // Opening for writing creates an empty file, which is enough because only its rights are
        // looked at.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther));
        const AppPath& paths = AppPath::instance();
        QCOMPARE(paths.homeDirPath(), home);
        // Existing entries are tightened too, not just new ones: the folder goes from 0755 to 0700
        // and the database from 0644 to 0600.
        QCOMPARE(accessOf(paths.homeDirPath()), ownerOnly);
        QCOMPARE(accessOf(database), QFile::ReadOwner | QFile::WriteOwner);
        const QString tempDir = QFileInfo(paths.tempFilePath()).path();
        // The name after "run-" is chosen at run time, so only the beginning can be compared.
        QVERIFY2(tempDir.startsWith(home + QStringLiteral("/temp/run-")), qPrintable(tempDir));
        QCOMPARE(paths.tempDirPath(), tempDir);
        // The run's folder must exist with owner-only rights once a temporary file path has been
        // handed out.
        QCOMPARE(accessOf(tempDir), ownerOnly);
        QCOMPARE(paths.corePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/NelmoCore"));
        // Repeated calls return the same object, so references to it can be kept.
        QCOMPARE(&AppPath::instance(), &paths);
    }
};

QTEST_GUILESS_MAIN(TestAppPath)
#include "tst_app_path.moc"

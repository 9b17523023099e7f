// The built program end to end: started as a child process on the offscreen platform with a temporary
// home and the stand-in core beside it. What it shows is read from its accessible tree (the
// NELMO_ACCESSIBLE_TREE hook), what the core received from the stand-in's record file.

#include "storage/app_path.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/standin_record.h"
#include "support/stored_home.h"
#include "support/temp_home.h"
#include "support/xvfb_display.h"

#include <QDirIterator>
#include <QTest>

using namespace nelmo;
using nelmo::test::ProgramLaunch;

namespace {

constexpr qint64 storedProfileId = 4242;
constexpr int startLimitMs = 30000;

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    bool shows(const QString& text) const { return m_window.shows(text); }
    QProcessEnvironment environment() const { return m_window.environment(recordPath()); }

    // A profile stored as the current one, with its file; the dashboard shows no public-IP check, so
    // nothing asks the internet.
    static void storeCurrentProfile() {
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), storedProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
    }

    static void writePreferences(const QByteArray& content) {
        QVERIFY(test::writeFile(AppPath::instance().sharedPreferencesPath(), content));
    }

    // The core's socket files left anywhere under the runtime folder.
    QStringList socketFiles() const {
        QStringList found;
        QDirIterator it(m_home.filePath(QStringLiteral("runtime")), {QStringLiteral("*.sock")},
                        QDir::System | QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(it.next());
        }
        return found;
    }

    void endsOnSigterm(ProgramLaunch& launch) {
        launch.terminate();
        QVERIFY(launch.process().waitForFinished(3000));
        QCOMPARE(launch.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launch.process().exitCode(), 0);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }
    void init() {
        test::emptyFolder(AppPath::instance().homeDirPath());
        m_window.clear();
        QFile::remove(recordPath());
    }

    void startsTheCoreAppliesTheProfileAndEndsOnSigterm() {
        storeCurrentProfile();
        ProgramLaunch first(environment());
        QVERIFY2(test::waitUntil(
                     [&] {
                         const QStringList methods = test::recordedMethods(recordPath());
                         return methods.contains(QStringLiteral("initClash")) &&
                                methods.contains(QStringLiteral("setupConfig"));
                     },
                     startLimitMs),
                 qPrintable(test::recordedMethods(recordPath()).join(u' ')));
        QVERIFY(test::readFile(AppPath::instance().configFilePath()).contains("hk-01"));
        QVERIFY(test::waitUntil([&] { return shows(QStringLiteral("Window: NELMO")); }, startLimitMs));
        QVERIFY(!socketFiles().isEmpty());

        ProgramLaunch second(environment());
        QVERIFY(second.process().waitForFinished(10000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY(test::waitUntil([&] { return first.said("[APP] shown for a later launch"); }));

        endsOnSigterm(first);
        QVERIFY(first.said("[APP] exit"));
        QCOMPARE(socketFiles(), QStringList());
    }

    // With no tray to bring a hidden window back (an X desktop without a tray host), closing the window
    // quits, although minimise on exit is on: by the window's close shortcut, which asks the application
    // as the close button does, and by the close button itself, pressed as a screen reader presses it.
    void withoutATrayClosingTheWindowQuits_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("close shortcut") << false;
        QTest::newRow("close button") << true;
    }
    void withoutATrayClosingTheWindowQuits() {
        QFETCH(bool, byButton);
        storeCurrentProfile();
        const test::XvfbDisplay display;
        QVERIFY(!display.name().isEmpty());
        QProcessEnvironment withoutTray = environment();
        withoutTray.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        withoutTray.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name()));
        withoutTray.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        ProgramLaunch launch(withoutTray);
        QVERIFY(test::waitUntil([&] { return launch.said("[APP] initialised"); }, startLimitMs));
        const QStringList window{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^NELMO$")};
        QVERIFY(test::waitUntil([&] { return display.xdotool(window); }, startLimitMs));
        if (byButton) {
            QVERIFY(
                test::waitUntil([&] { return shows(QStringLiteral("Button: Close window")); }, startLimitMs));
            m_window.act(QStringLiteral("press Close window"));
        } else {
            // The program quits on the key press, and xdotool may then find the window it typed into gone
            // and fail: what counts is that the program ends. While it runs, focus and key are tried again.
            const QStringList focusAndClose =
                window + QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                     QStringLiteral("key"), QStringLiteral("ctrl+w")};
            QVERIFY(test::waitUntil(
                [&] {
                    display.xdotool(focusAndClose);
                    return launch.process().waitForFinished(1000) ||
                           launch.process().state() == QProcess::NotRunning;
                },
                startLimitMs));
        }
        QVERIFY(launch.process().state() == QProcess::NotRunning || launch.process().waitForFinished(10000));
        QCOMPARE(launch.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launch.process().exitCode(), 0);
        QVERIFY(launch.said("[APP] exit"));
    }

    void unreadablePreferencesAreOfferedForDeletion() {
        writePreferences("{");
        ProgramLaunch launch(environment());
        QVERIFY(test::waitUntil(
            [&] { return shows(QStringLiteral("The cache is corrupt. Do you want to clear it?")); },
            startLimitMs));
        endsOnSigterm(launch);
    }

    void aDamagedStoreShowsTheErrorScreen() {
        writePreferences(R"({"config": "[1, 2]", "version": 1})");
        ProgramLaunch launch(environment());
        QVERIFY(test::waitUntil([&] { return shows(QStringLiteral("Init Failed")); }, startLimitMs));
        QVERIFY(shows(QStringLiteral("Local data is damaged. A reset is required to fix this issue.")));
        QVERIFY(shows(QStringLiteral("Copy Details")));
        endsOnSigterm(launch);
    }
};

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"

// The built program end to end: started as a child process on the offscreen platform with a temporary
// home and the stand-in core beside it. What it shows is read from its accessible tree (the
// NELMO_ACCESSIBLE_TREE hook), what the core received from the stand-in's record file.

#include "storage/app_path.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QDirIterator>
#include <QTest>

using namespace nelmo;
using nelmo::test::ProgramLaunch;

namespace {

constexpr qint64 storedProfileId = 4242;

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

    // The display only for the run without a tray.
    test::ProgramWorld m_world{{.display = true}};

    // A profile stored as the current one, with its file; the dashboard shows no public-IP check, so
    // nothing asks the internet.
    void storeCurrentProfile() {
        QVERIFY(m_world.storeProfile(storedProfileId, test::ProgramWorld::quietConfig()));
    }

    static void writePreferences(const QByteArray& content) {
        QVERIFY(test::writeFile(AppPath::instance().sharedPreferencesPath(), content));
    }

    // The core's socket files left anywhere under the runtime folder.
    QStringList socketFiles() const {
        QStringList found;
        QDirIterator it(m_world.homePath(QStringLiteral("runtime")), {QStringLiteral("*.sock")},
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
    void init() { m_world.freshStart(); }

    void startsTheCoreAppliesTheProfileAndEndsOnSigterm() {
        storeCurrentProfile();
        ProgramLaunch& first = m_world.launch();
        QVERIFY2(test::waitUntil(
                     [&] {
                         const QStringList methods = m_world.recordedMethods();
                         return methods.contains(QStringLiteral("initClash")) &&
                                methods.contains(QStringLiteral("setupConfig"));
                     },
                     test::kProgramLimitMs),
                 qPrintable(m_world.recordedMethods().join(u' ')));
        QVERIFY(test::readFile(AppPath::instance().configFilePath()).contains("hk-01"));
        QVERIFY(m_world.waitToShow(QStringLiteral("Window: NELMO")));
        QVERIFY(!socketFiles().isEmpty());

        // A second start while the first runs, beside the world's run.
        ProgramLaunch second(m_world.environment());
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
        QVERIFY(!m_world.display().name().isEmpty());
        QProcessEnvironment withoutTray = m_world.environment(test::ProgramScreen::display);
        withoutTray.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        ProgramLaunch& launch = m_world.launch(withoutTray);
        QVERIFY(test::waitUntil([&] { return launch.said("[APP] initialised"); }, test::kProgramLimitMs));
        QVERIFY(test::waitUntil([&] { return m_world.windowShown(); }, test::kProgramLimitMs));
        if (byButton) {
            QVERIFY(m_world.waitToShow(QStringLiteral("Button: Close window")));
            m_world.press(QStringLiteral("Close window"));
        } else {
            // The program quits on the key press, and xdotool may then find the window it typed into gone
            // and fail: what counts is that the program ends. While it runs, focus and key are tried again.
            const QStringList focusAndClose{QStringLiteral("search"),      QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"),      QStringLiteral("^NELMO$"),
                                            QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                            QStringLiteral("key"),         QStringLiteral("ctrl+w")};
            QVERIFY(test::waitUntil(
                [&] {
                    m_world.display().xdotool(focusAndClose);
                    return launch.process().waitForFinished(1000) ||
                           launch.process().state() == QProcess::NotRunning;
                },
                test::kProgramLimitMs));
        }
        QVERIFY(launch.process().state() == QProcess::NotRunning || launch.process().waitForFinished(10000));
        QCOMPARE(launch.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launch.process().exitCode(), 0);
        QVERIFY(launch.said("[APP] exit"));
    }

    void unreadablePreferencesAreOfferedForDeletion() {
        writePreferences("{");
        ProgramLaunch& launch = m_world.launch();
        QVERIFY(m_world.waitToShow(QStringLiteral("The cache is corrupt. Do you want to clear it?")));
        endsOnSigterm(launch);
    }

    void aDamagedStoreShowsTheErrorScreen() {
        writePreferences(R"({"config": "[1, 2]", "version": 1})");
        ProgramLaunch& launch = m_world.launch();
        QVERIFY(m_world.waitToShow(QStringLiteral("Init Failed")));
        QVERIFY(
            m_world.shows(QStringLiteral("Local data is damaged. A reset is required to fix this issue.")));
        QVERIFY(m_world.shows(QStringLiteral("Copy Details")));
        endsOnSigterm(launch);
    }
};

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"

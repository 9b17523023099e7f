// The hotkey page in the built program: it runs on its own X display and session bus with a temporary
// home, the stand-in panel (in this process) and the stand-in core beside it; rows and dialogs are driven
// by accessible names, while the combinations are typed as real keys on the display, so they go through
// the recorder's scan codes and the desktop's key grabs as a user's would.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/standin_record.h"
#include "support/stored_home.h"
#include "support/temp_home.h"
#include "support/xvfb_display.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kHotkeyProfileId = 4848;
constexpr int kHotkeysStartLimitMs = 60000;
// A key or a press showing in the tree, or reaching the core, on a busy machine.
constexpr int kHotkeyStepLimitMs = 15000;
// Tries of the first combination, which may come before the window has taken the keyboard.
constexpr int kHotkeyKeyTries = 10;
const QString kHotkeyCombination = QStringLiteral("ctrl+shift+F1");

} // namespace

class TestHotkeysEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::XvfbDisplay m_display;
    test::SessionBus m_bus;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    QString tree() const { return m_window.tree(); }
    bool waitToShow(const QString& text, int limitMs = kHotkeyStepLimitMs) const {
        return m_window.waitToShow(text, limitMs);
    }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        return environment;
    }
    bool key(const QString& keys) const { return m_display.xdotool({QStringLiteral("key"), keys}); }
    // The window takes the keyboard, as after a click on its title in a desktop.
    bool focusWindow() const {
        return m_display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("^NELMO$"),
                                  QStringLiteral("windowfocus"), QStringLiteral("--sync")});
    }
    int timesCalled(const QString& method) const {
        return int(test::recordedMethods(recordPath()).count(method));
    }
    // Opens the recorder from the row so named and waits until it shows `shown` in its key area.
    void openRecorder(const QString& row, const QString& shown) {
        press(QStringLiteral("Button:") + row);
        QVERIFY2(waitToShow(QStringLiteral("StaticText: ") + shown), qPrintable(tree()));
    }
    // Types the keys into the open recorder until its key area reads `combination`.
    bool typeIntoRecorder(const QString& keys, const QString& combination) const {
        const QString line = QStringLiteral("StaticText: ") + combination;
        for (int tried = 0; tried < kHotkeyKeyTries && !m_window.shows(line); ++tried) {
            if (!focusWindow() || !key(keys)) {
                return false;
            }
            m_window.waitToShow(line, kHotkeyStepLimitMs / kHotkeyKeyTries);
        }
        return m_window.shows(line);
    }
    void answerNotice(const QString& message) {
        QVERIFY2(waitToShow(message), qPrintable(tree()));
        press(QStringLiteral("Button:Confirm"));
        QVERIFY2(test::waitUntil([&] { return !m_window.shows(message); }, kHotkeyStepLimitMs),
                 qPrintable(tree()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY(!m_display.name().isEmpty());
        QVERIFY(!m_bus.address().isEmpty());
        m_window.clear();
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.networkProps.systemProxy = false;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kHotkeyProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        Preferences(AppPath::instance().sharedPreferencesPath())
            .setAirportAuthData(m_panel.signIn(QStringLiteral("demo@example.com")));
    }

    void recordedCombinationStartsTheProxyAndIsKeptFromOtherActions() {
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n"), kHotkeysStartLimitMs), qPrintable(tree()));
        press(QStringLiteral("Settings"));
        press(QStringLiteral("Button:Hotkey Management"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Start/Stop, No HotKey")), qPrintable(tree()));

        // Recorded from the keys themselves and stored on Confirm.
        openRecorder(QStringLiteral("Start/Stop, No HotKey"), QStringLiteral("Please press the keyboard."));
        QVERIFY2(typeIntoRecorder(kHotkeyCombination, QStringLiteral("CTRL SHIFT+F1")), qPrintable(tree()));
        press(QStringLiteral("Button:Confirm"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Start/Stop, CTRL SHIFT+F1")), qPrintable(tree()));

        // Now a global hotkey: the same keys start the proxy.
        QCOMPARE(timesCalled(QStringLiteral("startListener")), 0);
        QVERIFY(key(kHotkeyCombination));
        QVERIFY2(test::waitUntil([&] { return timesCalled(QStringLiteral("startListener")) == 1; },
                                 kHotkeyStepLimitMs),
                 qPrintable(test::recordedMethods(recordPath()).join(u' ')));

        // A key alone is refused.
        openRecorder(QStringLiteral("Show/Hide, No HotKey"), QStringLiteral("Please press the keyboard."));
        QVERIFY2(typeIntoRecorder(QStringLiteral("F2"), QStringLiteral("F2")), qPrintable(tree()));
        press(QStringLiteral("Button:Confirm"));
        answerNotice(QStringLiteral("Please press a key combination to set this shortcut."));
        QVERIFY2(waitToShow(QStringLiteral("Button: Show/Hide, No HotKey")), qPrintable(tree()));

        // The bound combination pressed while a recorder is open is recorded, and stops nothing; storing
        // it for a second action is a conflict, and the first keeps it.
        const int stopsBefore = timesCalled(QStringLiteral("stopListener"));
        openRecorder(QStringLiteral("Show/Hide, No HotKey"), QStringLiteral("Please press the keyboard."));
        QVERIFY2(typeIntoRecorder(kHotkeyCombination, QStringLiteral("CTRL SHIFT+F1")), qPrintable(tree()));
        press(QStringLiteral("Button:Confirm"));
        answerNotice(QStringLiteral("Hotkey conflict"));
        QCOMPARE(timesCalled(QStringLiteral("stopListener")), stopsBefore);
        QVERIFY(m_window.shows(QStringLiteral("Button: Start/Stop, CTRL SHIFT+F1")));
        QVERIFY(m_window.shows(QStringLiteral("Button: Show/Hide, No HotKey")));

        // With the recorder closed the combination is the desktop's again: it stops the proxy.
        QVERIFY(key(kHotkeyCombination));
        QVERIFY2(test::waitUntil([&] { return timesCalled(QStringLiteral("stopListener")) > stopsBefore; },
                                 kHotkeyStepLimitMs),
                 qPrintable(test::recordedMethods(recordPath()).join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestHotkeysEndToEnd)
#include "tst_hotkeys_end_to_end.moc"

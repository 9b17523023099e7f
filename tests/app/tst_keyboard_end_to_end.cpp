// The built program used from the keyboard alone, as a user without a pointer does: it runs on its own X
// display and session bus with a temporary home, the stand-in panel (in this process) and the stand-in
// core beside it; keys are typed on the display, and where the focus is, and what is selected, is read
// from the window's accessible tree. The sign-in page opens on the e-mail field; Tab goes through the
// controls in reading order, the sign-in tabs among them; Return presses, the arrows move within the tabs
// and a list, and Escape closes a dialog.

#include "models/config.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "support/xvfb_display.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr int keyboardStartLimitMs = 60000;
// How long one key takes to show in the tree on a busy machine.
constexpr int keyLimitMs = 5000;
// Tab stops passed at most to reach a control: more than any page has.
constexpr int tabLimit = 40;
const QString kSecret = QStringLiteral("Secret-Pass-42");

} // namespace

class TestKeyboardEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::XvfbDisplay m_display;
    test::SessionBus m_bus;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    QString tree() const { return m_window.tree(); }
    bool waitToShow(const QString& text, int limitMs = keyboardStartLimitMs) const {
        return m_window.waitToShow(text, limitMs);
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        return environment;
    }

    // The focused element's line of the tree ("Role: name ... [focused]"), without its indent: the last
    // line so marked, as a list or page that holds the focused control counts as focused too.
    QString focused() const {
        QString found;
        for (const QString& line : tree().split(u'\n')) {
            if (line.contains(QStringLiteral("[focused]"))) {
                found = line.trimmed();
            }
        }
        return found;
    }
    bool focusedIs(const QString& start) const { return focused().startsWith(start); }
    bool waitForFocus(const QString& start, int limitMs = keyLimitMs) const {
        return test::waitUntil([&] { return focusedIs(start); }, limitMs);
    }
    bool key(const QString& keys) const { return m_display.xdotool({QStringLiteral("key"), keys}); }
    // Presses the keys until the element whose line starts with `start` has the focus; the elements
    // passed are kept in `m_passed` for the report of a failure.
    bool keyUntilFocused(const QString& keys, const QString& start) {
        m_passed.clear();
        for (int step = 0; step < tabLimit; ++step) {
            const QString before = focused();
            m_passed << before;
            if (before.startsWith(start)) {
                return true;
            }
            if (!key(keys)) {
                return false;
            }
            test::waitUntil([&] { return focused() != before; }, keyLimitMs);
        }
        return focusedIs(start);
    }
    QStringList m_passed;
    // The window takes the keyboard, as after a click on its title in a desktop.
    bool focusWindow() const {
        return m_display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("^NELMO$"),
                                  QStringLiteral("windowfocus"), QStringLiteral("--sync")});
    }
    // Types the text into the focused field as keys.
    bool typeText(const QString& text) const {
        return m_display.xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY(!m_display.name().isEmpty());
        QVERIFY(!m_bus.address().isEmpty());
        // The dashboard asks no public address of the internet, and the proxy port is free.
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath()).saveMigratedConfig(config));
    }

    void signsInAndGoesAroundWithoutThePointer() {
        m_window.clear();
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Heading: Welcome back\n")), qPrintable(tree()));
        QVERIFY(test::waitUntil([&] { return focusWindow(); }, keyboardStartLimitMs));

        // The page opens on the e-mail field; the tabs before it are reached backwards, not the title bar.
        QVERIFY2(waitForFocus(QStringLiteral("EditableText: Email address")), qPrintable(focused()));
        // The first key may come before the window has taken the keyboard: pressed until it moves the focus.
        QVERIFY2(keyUntilFocused(QStringLiteral("shift+Tab"), QStringLiteral("PageTabList:")),
                 qPrintable(focused()));
        QVERIFY(key(QStringLiteral("Right")));
        QVERIFY2(waitToShow(QStringLiteral("PageTab: Sign up [selected]"), keyLimitMs), qPrintable(tree()));
        QVERIFY(key(QStringLiteral("Left")));
        QVERIFY2(waitToShow(QStringLiteral("PageTab: Sign in [selected]"), keyLimitMs), qPrintable(tree()));

        // A hidden password never reads back through accessibility.
        QVERIFY(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("EditableText: Email address")));
        QVERIFY(typeText(QStringLiteral("demo@example.com")));
        QVERIFY(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("EditableText: Password")));
        QVERIFY(typeText(kSecret));
        // Its value shows once typed: the mask, never the text.
        QVERIFY(test::waitUntil([&] { return focused().contains(QStringLiteral(" = ")); }, keyLimitMs));
        QVERIFY2(!tree().contains(kSecret), qPrintable(focused()));
        for (int erased = 0; erased < kSecret.size(); ++erased) {
            QVERIFY(key(QStringLiteral("BackSpace")));
        }
        QVERIFY(typeText(QStringLiteral("password123")));

        // Return on the focused button signs in.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Sign in")),
                 qPrintable(focused()));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(waitToShow(QStringLiteral("Button: Me")), qPrintable(tree()));

        // A server chosen in the list: Tab into it, Down to the next row, Return.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Tokyo 01")),
                 qPrintable(m_passed.join(u'\n')));
        QVERIFY(key(QStringLiteral("Down")));
        QVERIFY2(waitForFocus(QStringLiteral("Button: Singapore 02")), qPrintable(focused()));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(waitToShow(QStringLiteral("Button: Singapore 02 [focused] [selected]"), keyLimitMs),
                 qPrintable(tree()));

        // The account page, and its sign-out dialog closed by Escape, which gives the focus back.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Me")), qPrintable(focused()));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(waitToShow(QStringLiteral("Button: Me [focused] [selected]"), keyLimitMs),
                 qPrintable(tree()));
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Log Out")),
                 qPrintable(tree()));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(waitToShow(QStringLiteral("Confirm logout?"), keyLimitMs), qPrintable(tree()));
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY2(
            test::waitUntil([&] { return !tree().contains(QStringLiteral("Confirm logout?")); }, keyLimitMs),
            qPrintable(tree()));
        QVERIFY2(waitForFocus(QStringLiteral("Button: Log Out")), qPrintable(focused()));

        // Settings.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Settings")),
                 qPrintable(tree()));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(waitToShow(QStringLiteral("Button: Settings [focused] [selected]"), keyLimitMs),
                 qPrintable(tree()));
    }
};

QTEST_GUILESS_MAIN(TestKeyboardEndToEnd)
#include "tst_keyboard_end_to_end.moc"

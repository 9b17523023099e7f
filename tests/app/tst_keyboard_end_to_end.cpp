// The built program used from the keyboard alone, as a user without a pointer does: it runs on its own X
// display and session bus with a temporary home, the stand-in panel (in this process) and the stand-in
// core beside it; keys are typed on the display, and where the focus is, and what is selected, is read
// from the window's accessible tree. The sign-in page opens on the e-mail field; Tab goes through the
// controls in reading order, the sign-in tabs among them; Return presses, the arrows move within the tabs
// and a list, and Escape closes a dialog.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr int keyboardStartLimitMs = 60000;
// How long one key takes to show in the tree on a busy machine.
constexpr int keyLimitMs = 5000;
const QString kSecret = QStringLiteral("Secret-Pass-42");

} // namespace

class TestKeyboardEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(),
                                .sessionBus = true,
                                .screen = test::ProgramScreen::display,
                                .stepLimitMs = keyboardStartLimitMs}};

    bool waitForFocus(const QString& start, int limitMs = keyLimitMs) const {
        return test::waitUntil([&] { return m_world.focused().startsWith(start); }, limitMs);
    }
    // Presses the keys until the element whose line starts with `start` has the focus; the elements
    // passed are kept in `m_passed` for the report of a failure.
    bool keyUntilFocused(const QString& keys, const QString& start) {
        m_passed.clear();
        return m_world.keyUntilFocused(keys, start, &m_passed);
    }
    QStringList m_passed;

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY(!m_world.display().name().isEmpty());
        QVERIFY(!m_world.bus().address().isEmpty());
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath())
                    .saveMigratedConfig(test::ProgramWorld::quietConfig()));
    }

    void signsInAndGoesAroundWithoutThePointer() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Heading: Welcome back\n")), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil([&] { return m_world.focusWindow(); }, keyboardStartLimitMs));

        // The page opens on the e-mail field; the tabs before it are reached backwards, not the title bar.
        QVERIFY2(waitForFocus(QStringLiteral("EditableText: Email address")), qPrintable(m_world.focused()));
        // The first key may come before the window has taken the keyboard: pressed until it moves the focus.
        QVERIFY2(keyUntilFocused(QStringLiteral("shift+Tab"), QStringLiteral("PageTabList:")),
                 qPrintable(m_world.focused()));
        QVERIFY(m_world.key(QStringLiteral("Right")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("PageTab: Sign up [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.key(QStringLiteral("Left")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("PageTab: Sign in [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));

        // A hidden password never reads back through accessibility.
        QVERIFY(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("EditableText: Email address")));
        QVERIFY(m_world.typeText(QStringLiteral("demo@example.com")));
        QVERIFY(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("EditableText: Password")));
        QVERIFY(m_world.typeText(kSecret));
        // Its value shows once typed: the mask, never the text.
        QVERIFY(
            test::waitUntil([&] { return m_world.focused().contains(QStringLiteral(" = ")); }, keyLimitMs));
        QVERIFY2(!m_world.tree().contains(kSecret), qPrintable(m_world.focused()));
        for (int erased = 0; erased < kSecret.size(); ++erased) {
            QVERIFY(m_world.key(QStringLiteral("BackSpace")));
        }
        QVERIFY(m_world.typeText(QStringLiteral("password123")));

        // Return on the focused button signs in.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Sign in")),
                 qPrintable(m_world.focused()));
        QVERIFY(m_world.key(QStringLiteral("Return")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Me")), qPrintable(m_world.tree()));

        // A server chosen in the list: Tab into it, Down to the next row, Return.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Tokyo 01")),
                 qPrintable(m_passed.join(u'\n')));
        QVERIFY(m_world.key(QStringLiteral("Down")));
        QVERIFY2(waitForFocus(QStringLiteral("Button: Singapore 02")), qPrintable(m_world.focused()));
        QVERIFY(m_world.key(QStringLiteral("Return")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Singapore 02 [focused] [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));

        // The account page, and its sign-out dialog closed by Escape, which gives the focus back.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Me")),
                 qPrintable(m_world.focused()));
        QVERIFY(m_world.key(QStringLiteral("Return")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Me [focused] [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Log Out")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.key(QStringLiteral("Return")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Confirm logout?"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.key(QStringLiteral("Escape")));
        QVERIFY2(m_world.waitToHide(QStringLiteral("Confirm logout?"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY2(waitForFocus(QStringLiteral("Button: Log Out")), qPrintable(m_world.focused()));

        // Settings.
        QVERIFY2(keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("Button: Settings")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.key(QStringLiteral("Return")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Settings [focused] [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));
    }
};

QTEST_GUILESS_MAIN(TestKeyboardEndToEnd)
#include "tst_keyboard_end_to_end.moc"

// The built program used from the keyboard alone, as a user without a pointer does: it runs on its own X
// display and session bus with a temporary home, the stand-in panel (in this process) and the stand-in
// core beside it; keys are typed on the display, and where the focus is, what is selected and whether
// the focus ring is drawn around the focused control is read from the window's accessible tree. The
// journey: sign in, connect, choose a server in another section, test the delays, the settings and a
// language, the plans and the pay sheet, a support ticket and back, sign out. Tab goes through the
// controls in reading order, Return presses, the arrows move within the tabs and a list, and Escape,
// Alt+Left and the mouse's back button go back.

#include "common/json.h"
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
const QString kTicket = QStringLiteral("ListItem: Slow connection in the evening");
// Where the pointer rests over the settings' detail pane, in the window.
constexpr QPoint kOverTheDetailPane(700, 300);
constexpr int kMouseBackButton = 8;

// The language the settings hold, as saved; empty while none is chosen.
QString savedLocale() {
    const std::optional<json::object> config =
        Preferences(AppPath::instance().sharedPreferencesPath()).getConfigMap();
    const json::value* settings = config ? config->if_contains("appSettingProps") : nullptr;
    const json::value* locale =
        settings && settings->is_object() ? settings->get_object().if_contains("locale") : nullptr;
    return locale && locale->is_string() ? toQString(locale->get_string()) : QString();
}

} // namespace

class TestKeyboardEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(),
                                .sessionBus = true,
                                .screen = test::ProgramScreen::display,
                                .stepLimitMs = keyboardStartLimitMs}};
    QStringList m_passed;

    bool waitForFocus(const QString& start, int limitMs = keyLimitMs) const {
        return test::waitUntil([&] { return m_world.focused().startsWith(start); }, limitMs);
    }
    // The control whose line starts with `start` has the focus, and the focus ring is drawn around it.
    bool ringedFocus(const QString& start) const {
        return test::waitUntil(
            [&] {
                const QString focused = m_world.focused();
                return focused.startsWith(start) && focused.endsWith(QStringLiteral(" [ring]"));
            },
            keyLimitMs);
    }
    // Presses the keys until the element whose line starts with `start` has the focus, and sees the focus
    // ring drawn around it; the elements passed are kept in `m_passed` for the report of a failure.
    bool keyUntilRinged(const QString& keys, const QString& start) {
        m_passed.clear();
        return m_world.keyUntilFocused(keys, start, &m_passed) && ringedFocus(start);
    }
    // Presses the control named `start` (a Tab stop ahead) with Return.
    bool tabAndPress(const QString& start) { return keyUntilRinged(QStringLiteral("Tab"), start) && press(); }
    bool press() const { return m_world.key(QStringLiteral("Return")); }
    QString report() const {
        return m_world.focused() + QStringLiteral("\npassed:\n") + m_passed.join(u'\n');
    }

    // Opens the ticket from its row and goes back with `back`, which hands the keyboard back to the row.
    void openTheTicketAndGoBack(const std::function<bool()>& back) {
        QVERIFY2(keyUntilRinged(QStringLiteral("Tab"), kTicket), qPrintable(report()));
        QVERIFY(press());
        // The conversation opens with the keyboard on its back arrow.
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Send"), keyLimitMs), qPrintable(m_world.tree()));
        QVERIFY2(ringedFocus(QStringLiteral("Button: Back")), qPrintable(m_world.focused()));
        QVERIFY(back());
        QVERIFY2(m_world.waitToHide(QStringLiteral("Button: Send"), keyLimitMs), qPrintable(m_world.tree()));
        QVERIFY2(waitForFocus(kTicket), qPrintable(m_world.focused()));
    }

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
        // A text field shows its focus by its caret and outline, without the ring.
        QVERIFY2(waitForFocus(QStringLiteral("EditableText: Email address")), qPrintable(m_world.focused()));
        // The first key may come before the window has taken the keyboard: pressed until it moves the focus.
        QVERIFY2(keyUntilRinged(QStringLiteral("shift+Tab"), QStringLiteral("PageTabList:")),
                 qPrintable(report()));
        QVERIFY(m_world.key(QStringLiteral("Right")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("PageTab: Sign up [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.key(QStringLiteral("Left")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("PageTab: Sign in [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));

        // A hidden password never reads back through accessibility.
        QVERIFY(
            m_world.keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("EditableText: Email address")));
        QVERIFY(m_world.typeText(QStringLiteral("demo@example.com")));
        QVERIFY(m_world.keyUntilFocused(QStringLiteral("Tab"), QStringLiteral("EditableText: Password")));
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
        QVERIFY2(tabAndPress(QStringLiteral("Button: Sign in")), qPrintable(report()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Me")), qPrintable(m_world.tree()));

        // Connect; the button keeps the keyboard as it turns into Disconnect.
        QVERIFY2(tabAndPress(QStringLiteral("Button: Connect")), qPrintable(report()));
        QVERIFY(m_world.waitForCall(QStringLiteral("startListener")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("You're Securely Connected")), qPrintable(m_world.tree()));
        QVERIFY2(ringedFocus(QStringLiteral("Button: Disconnect")), qPrintable(m_world.focused()));

        // A server of another section chosen in the list: Tab into it, Down to the next row, Return.
        QVERIFY2(keyUntilRinged(QStringLiteral("Tab"), QStringLiteral("Button: Tokyo 01")),
                 qPrintable(report()));
        QVERIFY(m_world.key(QStringLiteral("Down")));
        QVERIFY2(ringedFocus(QStringLiteral("Button: Singapore 02")), qPrintable(m_world.focused()));
        QVERIFY(press());
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Singapore 02 [focused] [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));

        // The delay test.
        QVERIFY2(tabAndPress(QStringLiteral("Button: Delay Test")), qPrintable(report()));
        QVERIFY(m_world.waitForCall(QStringLiteral("asyncTestDelay")));

        // The settings, and a language chosen in their language pane.
        QVERIFY2(tabAndPress(QStringLiteral("Button: Settings")), qPrintable(report()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Settings [focused] [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY2(tabAndPress(QStringLiteral("Button: Language")), qPrintable(report()));
        QVERIFY2(tabAndPress(QStringLiteral("ListItem: English")), qPrintable(report()));
        QVERIFY2(test::waitUntil([] { return savedLocale() == QStringLiteral("en"); }, keyboardStartLimitMs),
                 qPrintable(savedLocale()));

        // The plans, and the pay sheet of a plan: its period, its method and Pay Now all reached; Escape
        // closes it without paying.
        QVERIFY2(tabAndPress(QStringLiteral("Button: Plans")), qPrintable(report()));
        // The second plan's: more than the balance, it is paid by a method.
        QVERIFY2(keyUntilRinged(QStringLiteral("Tab"), QStringLiteral("Button: Subscribe Now")),
                 qPrintable(report()));
        QVERIFY(m_world.key(QStringLiteral("Tab")));
        QVERIFY2(ringedFocus(QStringLiteral("Button: Subscribe Now")), qPrintable(m_world.focused()));
        QVERIFY(press());
        // A paid plan bought with a balance asks first whether the free plan would do.
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Continue with balance"), keyLimitMs) ||
                     m_world.shows(QStringLiteral("Dialog: Order details")),
                 qPrintable(m_world.tree()));
        if (m_world.shows(QStringLiteral("Button: Continue with balance"))) {
            QVERIFY2(tabAndPress(QStringLiteral("Button: Continue with balance")), qPrintable(report()));
        }
        QVERIFY2(m_world.waitToShow(QStringLiteral("Dialog: Order details"), keyLimitMs),
                 qPrintable(m_world.tree()));
        for (const QString& control :
             {QStringLiteral("Button: Monthly"), QStringLiteral("Button: Card payment"),
              QStringLiteral("Button: Pay Now")}) {
            QVERIFY2(keyUntilRinged(QStringLiteral("Tab"), control), qPrintable(report()));
        }
        QVERIFY(m_world.key(QStringLiteral("Escape")));
        QVERIFY2(m_world.waitToHide(QStringLiteral("Dialog: Order details"), keyLimitMs),
                 qPrintable(m_world.tree()));

        // A support ticket from the settings, left again by Escape, Alt+Left and the mouse's back button.
        QVERIFY2(tabAndPress(QStringLiteral("Button: Settings")), qPrintable(report()));
        QVERIFY2(tabAndPress(QStringLiteral("Button: Support tickets")), qPrintable(report()));
        QVERIFY2(m_world.waitToShow(kTicket, keyLimitMs), qPrintable(m_world.tree()));
        openTheTicketAndGoBack([&] { return m_world.key(QStringLiteral("Escape")); });
        openTheTicketAndGoBack([&] { return m_world.key(QStringLiteral("alt+Left")); });
        openTheTicketAndGoBack([&] { return m_world.clickInWindow(kOverTheDetailPane, kMouseBackButton); });

        // The account page and its sign-out dialog: Escape closes it and gives the focus back; confirmed,
        // it signs out.
        QVERIFY2(tabAndPress(QStringLiteral("Button: Me")), qPrintable(report()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Me [focused] [selected]"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY2(tabAndPress(QStringLiteral("Button: Log Out")), qPrintable(report()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Confirm logout?"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.key(QStringLiteral("Escape")));
        QVERIFY2(m_world.waitToHide(QStringLiteral("Confirm logout?"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY2(ringedFocus(QStringLiteral("Button: Log Out")), qPrintable(m_world.focused()));
        QVERIFY(press());
        QVERIFY2(m_world.waitToShow(QStringLiteral("Confirm logout?"), keyLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY2(tabAndPress(QStringLiteral("Button: Confirm")), qPrintable(report()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Heading: Welcome back\n")), qPrintable(m_world.tree()));
    }
};

QTEST_GUILESS_MAIN(TestKeyboardEndToEnd)
#include "tst_keyboard_end_to_end.moc"

// The hotkey page in the built program: it runs on its own X display and session bus with a temporary
// home, the stand-in panel (in this process) and the stand-in core beside it; rows and dialogs are driven
// by accessible names, while the combinations are typed as real keys on the display, so they go through
// the recorder's scan codes and the desktop's key grabs as a user's would.

#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/wait.h"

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

    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(),
                                .sessionBus = true,
                                .screen = test::ProgramScreen::display,
                                .stepLimitMs = kHotkeyStepLimitMs}};

    int timesCalled(const QString& method) const { return int(m_world.recordedMethods().count(method)); }
    // Opens the recorder from the row so named and waits until it shows `shown` in its key area.
    void openRecorder(const QString& row, const QString& shown) {
        m_world.press(QStringLiteral("Button:") + row);
        QVERIFY2(m_world.waitToShow(QStringLiteral("StaticText: ") + shown), qPrintable(m_world.tree()));
    }
    // Types the keys into the open recorder until its key area reads `combination`.
    bool typeIntoRecorder(const QString& keys, const QString& combination) const {
        const QString line = QStringLiteral("StaticText: ") + combination;
        for (int tried = 0; tried < kHotkeyKeyTries && !m_world.shows(line); ++tried) {
            if (!m_world.focusWindow() || !m_world.key(keys)) {
                return false;
            }
            m_world.waitToShow(line, kHotkeyStepLimitMs / kHotkeyKeyTries);
        }
        return m_world.shows(line);
    }
    void answerNotice(const QString& message) {
        QVERIFY2(m_world.waitToShow(message), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Confirm"));
        QVERIFY2(m_world.waitToHide(message), qPrintable(m_world.tree()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY(!m_world.display().name().isEmpty());
        QVERIFY(!m_world.bus().address().isEmpty());
        Config config = test::ProgramWorld::quietConfig();
        config.networkProps.systemProxy = false;
        QVERIFY(m_world.storeProfile(kHotkeyProfileId, config));
        m_world.storeSessionOf();
    }

    void recordedCombinationStartsTheProxyAndIsKeptFromOtherActions() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n"), kHotkeysStartLimitMs),
                 qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Settings"));
        m_world.press(QStringLiteral("Button:Hotkey Management"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Start/Stop, No HotKey")),
                 qPrintable(m_world.tree()));

        // Recorded from the keys themselves and stored on Confirm.
        openRecorder(QStringLiteral("Start/Stop, No HotKey"), QStringLiteral("Please press the keyboard."));
        QVERIFY2(typeIntoRecorder(kHotkeyCombination, QStringLiteral("CTRL SHIFT+F1")),
                 qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Confirm"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Start/Stop, CTRL SHIFT+F1")),
                 qPrintable(m_world.tree()));

        // Now a global hotkey: the same keys start the proxy.
        QCOMPARE(timesCalled(QStringLiteral("startListener")), 0);
        QVERIFY(m_world.key(kHotkeyCombination));
        QVERIFY2(test::waitUntil([&] { return timesCalled(QStringLiteral("startListener")) == 1; },
                                 kHotkeyStepLimitMs),
                 qPrintable(m_world.recordedMethods().join(u' ')));

        // A key alone is refused.
        openRecorder(QStringLiteral("Show/Hide, No HotKey"), QStringLiteral("Please press the keyboard."));
        QVERIFY2(typeIntoRecorder(QStringLiteral("F2"), QStringLiteral("F2")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Confirm"));
        answerNotice(QStringLiteral("Please press a key combination to set this shortcut."));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Show/Hide, No HotKey")),
                 qPrintable(m_world.tree()));

        // The bound combination pressed while a recorder is open is recorded, and stops nothing; storing
        // it for a second action is a conflict, and the first keeps it.
        const int stopsBefore = timesCalled(QStringLiteral("stopListener"));
        openRecorder(QStringLiteral("Show/Hide, No HotKey"), QStringLiteral("Please press the keyboard."));
        QVERIFY2(typeIntoRecorder(kHotkeyCombination, QStringLiteral("CTRL SHIFT+F1")),
                 qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Confirm"));
        answerNotice(QStringLiteral("Hotkey conflict"));
        QCOMPARE(timesCalled(QStringLiteral("stopListener")), stopsBefore);
        QVERIFY(m_world.shows(QStringLiteral("Button: Start/Stop, CTRL SHIFT+F1")));
        QVERIFY(m_world.shows(QStringLiteral("Button: Show/Hide, No HotKey")));

        // With the recorder closed the combination is the desktop's again: it stops the proxy.
        QVERIFY(m_world.key(kHotkeyCombination));
        QVERIFY2(test::waitUntil([&] { return timesCalled(QStringLiteral("stopListener")) > stopsBefore; },
                                 kHotkeyStepLimitMs),
                 qPrintable(m_world.recordedMethods().join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestHotkeysEndToEnd)
#include "tst_hotkeys_end_to_end.moc"

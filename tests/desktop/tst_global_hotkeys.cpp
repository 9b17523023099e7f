/*
 * Turns key bindings into X11 key grabs and key presses back into actions, first against a fake
 * grabber and then on a virtual X display. GlobalHotkeys takes a list of bindings, asks its
 * KeyGrabber for several grabs per binding and returns the bindings it could not register. Presses
 * come back through the handler the grabber was given, with a keycode and the modifier state. The
 * fake keeps the grabs held at any moment, so the tests can check that failed, replaced and paused
 * bindings leave none behind.
 */
#include "desktop/global_hotkeys.h"
#include "support/wait.h"
#include "support/xvfb_display.h"

#include <QTest>
#include <X11/keysym.h>
#include <xcb/xcb.h>

using namespace nelmo;

namespace {

// HID usages with the keyboard page 7 in the upper 16 bits and the key's id below. Letters start
// at 4 for A, so F is 9 and G is 0x0A.
constexpr int kHidF = 0x70009;
constexpr int kHidG = 0x7000A;
// X11 modifier bits: 4 is Control and 8 is Mod1, where Alt normally sits, giving 12.
constexpr std::uint16_t kControlAlt = 4 | 8;

HotKeyAction binding(HotAction action, std::optional<int> key, QList<KeyboardModifier> modifiers) {
    HotKeyAction result{.action = action, .key = key, .modifiers = {}};
    for (const KeyboardModifier modifier : modifiers) {
        result.modifiers.insert(modifier);
    }
    return result;
}

// Keycode = keysym's low byte; records grabs and refuses the ones listed as taken.
class FakeKeyGrabber final : public KeyGrabber {
public:
    QList<QPair<std::uint8_t, std::uint16_t>> grabbed;
    QList<QPair<std::uint8_t, std::uint16_t>> taken;
    int grabCalls = 0;
    PressHandler onPress;

    // XK_f is 0x66 and becomes keycode 0x66, which is why the tests can pass a keysym straight to
    // onPress.
    std::optional<std::uint8_t> keycodeFor(KeySym keysym) override { return std::uint8_t(keysym & 0xFF); }
    // Refused attempts are counted too. A combination is taken only for the exact mask listed, so
    // one lock variant can fail while the others succeed.
    bool grab(std::uint8_t keycode, std::uint16_t mask) override {
        ++grabCalls;
        if (taken.contains({keycode, mask})) {
            return false;
        }
        grabbed.append({keycode, mask});
        return true;
    }
    // Removes a single entry, so a combination grabbed twice and released once would still show as
    // held.
    void ungrab(std::uint8_t keycode, std::uint16_t mask) override { grabbed.removeOne({keycode, mask}); }
    // Kept so that a test can play a key press by calling it.
    void setPressHandler(PressHandler handler) override { onPress = std::move(handler); }
};

} // namespace

class TestGlobalHotkeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hidUsageToKeysym_data() {
        QTest::addColumn<int>("usage");
        QTest::addColumn<int>("keysym");
        QTest::newRow("a") << 0x70004 << int(XK_a);
        QTest::newRow("z") << 0x7001D << int(XK_z);
        QTest::newRow("1") << 0x7001E << int(XK_1);
        QTest::newRow("9") << 0x70026 << int(XK_9);
        // On the keyboard page 0 comes after 9, while the keysyms put it before 1. Counting on
        // from 1 at 0x1E reaches 9 at 0x26, so 0 at 0x27 needs a case of its own.
        QTest::newRow("0") << 0x70027 << int(XK_0);
        QTest::newRow("Return") << 0x70028 << int(XK_Return);
        QTest::newRow("space") << 0x7002C << int(XK_space);
        QTest::newRow("F1") << 0x7003A << int(XK_F1);
        QTest::newRow("F12") << 0x70045 << int(XK_F12);
        QTest::newRow("Up") << 0x70052 << int(XK_Up);
        QTest::newRow("keypad 1") << 0x70059 << int(XK_KP_1);
        // The keypad has the same order: 1 to 9 take 0x59 to 0x61 and 0 follows at 0x62.
        QTest::newRow("keypad 0") << 0x70062 << int(XK_KP_0);
        QTest::newRow("right shift") << 0x700E5 << int(XK_Shift_R);
        // Zero stands here for no keysym, through the value_or(0) in the test.
        QTest::newRow("unknown") << 0x70003 << 0;
        // A usage id without its page is not a key of the keyboard page.
        QTest::newRow("bare id") << 0x04 << 0;
    }
    void hidUsageToKeysym() {
        QFETCH(int, usage);
        QFETCH(int, keysym);
        QCOMPARE(int(keysymForHidUsage(usage).value_or(0)), keysym);
    }

    void everyBindingIsGrabbedWithTheLockVariants() {
        FakeKeyGrabber grabber;
        GlobalHotkeys hotkeys(grabber, [](HotAction) {});
        // Only the first can be grabbed. The second has no modifier and the third no key, so both
        // are passed over without being reported, while the one with fn is handed back as refused.
        const QList<HotKeyAction> bindings{
            binding(HotAction::view, kHidF, {KeyboardModifier::control, KeyboardModifier::alt}),
            binding(HotAction::mode, kHidG, {}),
            binding(HotAction::tun, std::nullopt, {KeyboardModifier::shift}),
            binding(HotAction::proxy, kHidG, {KeyboardModifier::fn}),
        };
        const QList<HotKeyAction> refused = hotkeys.setBindings(bindings);
        QCOMPARE(refused, QList<HotKeyAction>{bindings.at(3)});
        const std::uint8_t f = XK_f;
        // The lock keys are part of the X11 state, so a grab for 12 alone would miss a press with
        // one of them on. Caps Lock is 2 and Num Lock normally 16, which gives the masks 12, 14,
        // 28 and 30.
        QCOMPARE(grabber.grabbed,
                 (QList<QPair<std::uint8_t, std::uint16_t>>{
                     {f, kControlAlt}, {f, kControlAlt | 2}, {f, kControlAlt | 16}, {f, kControlAlt | 18}}));
    }

    void onlyAChangedListIsGrabbedAgain() {
        FakeKeyGrabber grabber;
        GlobalHotkeys hotkeys(grabber, [](HotAction) {});
        QList<HotKeyAction> bindings{binding(HotAction::view, kHidF, {KeyboardModifier::control}),
                                     binding(HotAction::mode, kHidG, {KeyboardModifier::control})};
        hotkeys.setBindings(bindings);
        // Two bindings with four lock variants each make eight calls. Setting the same list again
        // adds none.
        QCOMPARE(grabber.grabCalls, 8);
        hotkeys.setBindings(bindings);
        QCOMPARE(grabber.grabCalls, 8);
        bindings[1].modifiers.insert(KeyboardModifier::shift);
        hotkeys.setBindings(bindings);
        // Changing one binding grabs both again, hence eight more calls, but the old grabs are
        // released first and eight are held.
        QCOMPARE(grabber.grabCalls, 16);
        QCOMPARE(grabber.grabbed.size(), 8);
    }

    void takenCombinationLeavesTheOthersWorking() {
        FakeKeyGrabber grabber;
        // Only the variant of Ctrl+G with Num Lock on, mask 20, is taken by someone else.
        grabber.taken.append({std::uint8_t(XK_g), std::uint16_t(4 | 16)});
        QList<HotAction> fired;
        GlobalHotkeys hotkeys(grabber, [&](HotAction action) { fired.append(action); });
        const QList<HotKeyAction> bindings{binding(HotAction::mode, kHidG, {KeyboardModifier::control}),
                                           binding(HotAction::view, kHidF, {KeyboardModifier::control})};
        QCOMPARE(hotkeys.setBindings(bindings), QList<HotKeyAction>{bindings.first()});
        // The four left are those of Ctrl+F: the variants of Ctrl+G that did succeed must be
        // released again, or the key would work only in some lock states.
        QCOMPARE(grabber.grabbed.size(), 4);
        // The state also holds Num Lock (16) and a pressed mouse button (0x100). Both have to be
        // ignored for the press to match plain Control.
        grabber.onPress(XK_f, 4 | 16 | 0x100);
        grabber.onPress(XK_g, 4);
        QCOMPARE(fired, QList<HotAction>{HotAction::view});
    }

    void pausedHotkeysHoldNoGrabAndComeBackWithTheLatestBindings() {
        FakeKeyGrabber grabber;
        QList<HotAction> fired;
        GlobalHotkeys hotkeys(grabber, [&](HotAction action) { fired.append(action); });
        hotkeys.setBindings({binding(HotAction::view, kHidF, {KeyboardModifier::control})});
        QCOMPARE(grabber.grabbed.size(), 4);

        hotkeys.setPaused(true);
        QVERIFY(grabber.grabbed.isEmpty());
        // A press can still arrive after the grabs are gone; while paused it must not fire.
        grabber.onPress(XK_f, 4);
        QVERIFY(fired.isEmpty());
        // Stored while paused (a recorder confirming), registered once the pause ends.
        hotkeys.setBindings({binding(HotAction::view, kHidG, {KeyboardModifier::control})});
        QVERIFY(grabber.grabbed.isEmpty());

        hotkeys.setPaused(false);
        QCOMPARE(grabber.grabbed.size(), 4);
        // The binding set during the pause is the one that comes back, not the F key held before
        // it.
        QCOMPARE(grabber.grabbed.first(), (QPair<std::uint8_t, std::uint16_t>(XK_g, 4)));
        grabber.onPress(XK_g, 4);
        QCOMPARE(fired, QList<HotAction>{HotAction::view});
    }

    void pressedCombinationOnARealDisplay() {
        test::XvfbDisplay display;
        QVERIFY(!display.name().isEmpty());
        XcbKeyGrabber grabber(display.name());
        QVERIFY(grabber.isConnected());
        QList<HotAction> fired;
        GlobalHotkeys hotkeys(grabber, [&](HotAction action) { fired.append(action); });

        // Another client holds Ctrl+Alt+G first.
        xcb_connection_t* other = xcb_connect(display.name().constData(), nullptr);
        // Both clients must grab on the same root window, since X refuses a second grab of a
        // combination only on the same window.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        const std::uint8_t keycodeG = *grabber.keycodeFor(XK_g);
        // The check waits for the server's answer and gives null on success, so the combination is
        // certainly held before the hotkeys ask for it.
        QVERIFY(!xcb_request_check(other, xcb_grab_key_checked(other, 1, root, kControlAlt, keycodeG,
                                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

        const QList<HotKeyAction> bindings{
            binding(HotAction::view, kHidF, {KeyboardModifier::control, KeyboardModifier::alt}),
            binding(HotAction::mode, kHidG, {KeyboardModifier::control, KeyboardModifier::alt})};
        QCOMPARE(hotkeys.setBindings(bindings), QList<HotKeyAction>{bindings.last()});

        QVERIFY(display.xdotool({"key", "ctrl+alt+f"}));
        QVERIFY(test::waitUntil([&] { return fired.size() == 1; }));
        // Pressing Num Lock leaves it on, so this second press arrives with its bit set and is
        // caught only by a lock variant.
        QVERIFY(display.xdotool({"key", "Num_Lock", "ctrl+alt+f"}));
        QVERIFY(test::waitUntil([&] { return fired.size() == 2; }));
        QCOMPARE(fired, (QList<HotAction>{HotAction::view, HotAction::view}));
        xcb_disconnect(other);
    }
};

QTEST_GUILESS_MAIN(TestGlobalHotkeys)
#include "tst_global_hotkeys.moc"

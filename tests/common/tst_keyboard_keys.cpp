/*
 * Checks the translation of Linux and X11 key codes to HID usages, the labels made from those
 * usages, and the rule for when a modifier counts as held. Both kinds of code end in the same
 * usage numbers, and the labels and the modifier rule work on these, so a wrong entry in the
 * translation would show up in both.
 */
#include "common/keyboard_key.h"
#include "common/keyboard_modifier_keys.h"
#include "common/keyboard_scan_codes.h"

#include <QTest>

using namespace nelmo;

class TestKeyboardKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Kernel input codes as linux/input-event-codes.h numbers them; usages as the HID usage tables do.
    void evdevCodeToHidUsage_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("usage");
        QTest::newRow("Q") << 16 << 0x70014;
        // The upper part of a usage is the keyboard page, 7, and the lower 16 bits are the key:
        // 0x70004 is key 4 on page 7.
        QTest::newRow("A") << 30 << 0x70004;
        QTest::newRow("M") << 50 << 0x70010;
        QTest::newRow("Z") << 44 << 0x7001D;
        QTest::newRow("1") << 2 << 0x7001E;
        // On both sides 0 comes after 9 and not before 1, so the digit row cannot be computed from
        // the digit's value.
        QTest::newRow("0") << 11 << 0x70027;
        QTest::newRow("F1") << 59 << 0x7003A;
        QTest::newRow("F10") << 68 << 0x70043;
        // Kernel codes jump from 68 to 87 between F10 and F11, while the usages go on without a
        // gap.
        QTest::newRow("F11") << 87 << 0x70044;
        QTest::newRow("F12") << 88 << 0x70045;
        QTest::newRow("up") << 103 << 0x70052;
        QTest::newRow("left") << 105 << 0x70050;
        QTest::newRow("right") << 106 << 0x7004F;
        QTest::newRow("down") << 108 << 0x70051;
        QTest::newRow("minus") << 12 << 0x7002D;
        QTest::newRow("left brace") << 26 << 0x7002F;
        QTest::newRow("apostrophe") << 40 << 0x70034;
        QTest::newRow("grave") << 41 << 0x70035;
        QTest::newRow("backslash") << 43 << 0x70031;
        QTest::newRow("slash") << 53 << 0x70038;
        QTest::newRow("escape") << 1 << 0x70029;
        QTest::newRow("enter") << 28 << 0x70028;
        QTest::newRow("space") << 57 << 0x7002C;
        QTest::newRow("delete") << 111 << 0x7004C;
        QTest::newRow("keypad 7") << 71 << 0x7005F;
        QTest::newRow("keypad 0") << 82 << 0x70062;
        QTest::newRow("keypad enter") << 96 << 0x70058;
        QTest::newRow("keypad slash") << 98 << 0x70054;
        QTest::newRow("keypad asterisk") << 55 << 0x70055;
        QTest::newRow("left ctrl") << 29 << 0x700E0;
        QTest::newRow("right ctrl") << 97 << 0x700E4;
        QTest::newRow("left shift") << 42 << 0x700E1;
        QTest::newRow("right alt") << 100 << 0x700E6;
        QTest::newRow("left meta") << 125 << 0x700E3;
        QTest::newRow("caps lock") << 58 << 0x70039;
        QTest::newRow("fn") << 0x1D0 << fnKeyUsage;
        // In this table 0 means that no usage is expected.
        QTest::newRow("reserved") << 0 << 0;
        QTest::newRow("mute") << 113 << 0;
    }
    void evdevCodeToHidUsage() {
        QFETCH(int, code);
        QFETCH(int, usage);
        // An empty result becomes 0, which lets the mapped and the unmapped rows share one
        // comparison.
        QCOMPARE(hidUsageOfEvdevCode(code).value_or(0), usage);
    }

    // The labels the page reads follow from the keys the scan codes give.
    void x11KeycodesOfXdotoolsCombination() {
        // X11 keycodes lie 8 above the kernel codes: 37 is 29, left Ctrl; 50 is 42, left Shift; 67
        // is 59, F1.
        QCOMPARE(keyLabel(*hidUsageOfX11Keycode(37)), QStringLiteral("CTRL"));
        QCOMPARE(keyLabel(*hidUsageOfX11Keycode(50)), QStringLiteral("SHIFT"));
        QCOMPARE(keyLabel(*hidUsageOfX11Keycode(67)), QStringLiteral("F1"));
        // 3 - 8 is negative, so there is no kernel code to look up.
        QCOMPARE(hidUsageOfX11Keycode(3), std::nullopt);
    }

    void modifierHeld() {
        constexpr int shiftLeft = 0x700E1;
        constexpr int shiftRight = 0x700E5;
        constexpr int keyA = 0x70004;
        // The set holds all pressed keys, including the one given last, which is the key the
        // question is about. Either Shift counts for it.
        QVERIFY(isModifierHeld(KeyboardModifier::shift, {shiftLeft, keyA}, keyA));
        QVERIFY(isModifierHeld(KeyboardModifier::shift, {shiftRight, keyA}, keyA));
        // A modifier does not count as held for its own key press.
        QVERIFY(!isModifierHeld(KeyboardModifier::shift, {shiftLeft}, shiftLeft));
        // The other Shift pressed while one is held: still the Shift key itself.
        QVERIFY(!isModifierHeld(KeyboardModifier::shift, {shiftLeft, shiftRight}, shiftRight));
        QVERIFY(!isModifierHeld(KeyboardModifier::control, {keyA}, keyA));
    }
};

QTEST_GUILESS_MAIN(TestKeyboardKeys)
#include "tst_keyboard_keys.moc"

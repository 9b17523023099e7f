// The hotkey settings' rules and the recorder's state over a bindings notifier of their own.

#include "desktop/hotkey_pause.h"
#include "l10n/app_localizations.h"
#include "support/fake_user_feedback.h"
#include "support/model_changes.h"
#include "ui/settings/hotkey_list_model.h"
#include "ui/settings/hotkey_recording.h"
#include "ui/settings/hotkey_rules.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace nelmo;

namespace {

// The codes follow the USB HID keyboard usages: page 0x07 in the upper bits and the usage below
// it, so 0x70004 is usage 0x04, the A key. Left and right modifiers have codes of their own; the
// tests mix both sides because a stored modifier does not tell them apart.
constexpr int kKeyA = 0x70004;
constexpr int kKeyF1 = 0x7003A;
constexpr int kKeyDown = 0x70051;
constexpr int kControlLeft = 0x700E0;
constexpr int kShiftLeft = 0x700E1;
constexpr int kAltRight = 0x700E6;
constexpr int kMetaRight = 0x700E7;

using Modifiers = QList<KeyboardModifier>;

// Without a key this builds the record of an action that is not bound. The modifiers keep the
// order given here, which matters wherever a test compares texts or lists.
HotKeyAction hotkey(HotAction action, std::optional<int> key, const Modifiers& modifiers) {
    return HotKeyAction{.action = action, .key = key, .modifiers = OrderedSet<KeyboardModifier>(modifiers)};
}

using Bindings = HotkeyRecording::Bindings;

// The lambda holds its own copy of the list, so the notifier can ask for its first value after the
// argument is gone. Each test declares the notifier before the recorder or model built on it, so
// that it is destroyed after them.
std::unique_ptr<Bindings> bindingsOf(const QList<HotKeyAction>& stored) {
    return std::make_unique<Bindings>(QStringLiteral("hotKeyActions"), [stored] { return stored; });
}

} // namespace

// Tables check the free functions first, then come the recorder and the list model that build on
// them. Two things are shared by the whole process and outlast a test: the loaded language and the
// HotkeyPause instance, so a test has to leave no pause behind.
class TestHotkeySettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Once is enough, as no test here switches the language. It runs before the first `_data`
    // function, and theVerdictIsExplained_data relies on that when it reads its expected texts.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // The held list includes the key just pressed. That key becomes the record's key even if it is
    // a modifier itself, and only the other held modifiers are kept beside it.
    void recordedPress_data() {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("key");
        QTest::addColumn<Modifiers>("modifiers");
        QTest::newRow("control held, A")
            << QList<int>{kControlLeft, kKeyA} << kKeyA << kKeyA << Modifiers{KeyboardModifier::control};
        QTest::newRow("control alone")
            << QList<int>{kControlLeft} << kControlLeft << kControlLeft << Modifiers{};
        // A is held too but is no modifier, so it is dropped: shift becomes the key and control
        // the only modifier.
        QTest::newRow("control and A held, then shift")
            << QList<int>{kControlLeft, kKeyA, kShiftLeft} << kShiftLeft << kShiftLeft
            << Modifiers{KeyboardModifier::control};
        // Pressed as meta, shift, alt, control, the modifiers come out as alt, control, meta,
        // shift. With a fixed order the same combination gives the same record, however the
        // fingers landed.
        QTest::newRow("in the fixed order, whatever was pressed first")
            << QList<int>{kMetaRight, kShiftLeft, kAltRight, kControlLeft, kKeyDown} << kKeyDown << kKeyDown
            << Modifiers{KeyboardModifier::alt, KeyboardModifier::control, KeyboardModifier::meta,
                         KeyboardModifier::shift};
    }
    void recordedPress() {
        QFETCH(QList<int>, held);
        QFETCH(int, pressed);
        QFETCH(int, key);
        QFETCH(Modifiers, modifiers);
        // The namespace is needed: inside the class the slot of the same name hides the free
        // function. The same holds for bindingText and judgeRecorded below.
        const HotKeyAction recorded = nelmo::recordedPress(HotAction::mode, pressed, held);
        QCOMPARE(recorded.action, HotAction::mode);
        QCOMPARE(recorded.key, key);
        // Compared as lists, so a wrong order fails as well as a wrong member.
        QCOMPARE(recorded.modifiers.values(), modifiers);
    }

    void bindingText_data() {
        QTest::addColumn<HotKeyAction>("binding");
        QTest::addColumn<QString>("text");
        // Without a key the text is empty, even though shift is stored; modifiers alone are not
        // shown as a binding.
        QTest::newRow("no key") << hotkey(HotAction::start, std::nullopt, {KeyboardModifier::shift}) << "";
        QTest::newRow("control and shift with F1")
            << hotkey(HotAction::start, kKeyF1, {KeyboardModifier::control, KeyboardModifier::shift})
            << "CTRL SHIFT+F1";
        // The text does not sort: meta was stored before alt, so WIN comes first. Only recording
        // puts modifiers in the fixed order.
        QTest::newRow("in the record's order")
            << hotkey(HotAction::start, kKeyA, {KeyboardModifier::meta, KeyboardModifier::alt})
            << "WIN ALT+A";
        // With no modifiers the plus sign is left out as well.
        QTest::newRow("a key alone, as stored by others") << hotkey(HotAction::start, kKeyDown, {}) << "↓";
        QTest::newRow("a key without a label")
            << hotkey(HotAction::start, 0x70068, {KeyboardModifier::fn}) << "FN+Unknown";
    }
    void bindingText() {
        QFETCH(HotKeyAction, binding);
        QFETCH(QString, text);
        QCOMPARE(nelmo::bindingText(binding), text);
    }

    // Verdicts travel as int, the form in which the recorder's confirm() is compared and the
    // model's explain() is called.
    void judgeRecorded_data() {
        QTest::addColumn<HotKeyAction>("recorded");
        QTest::addColumn<int>("verdict");
        const auto controlShift = Modifiers{KeyboardModifier::control, KeyboardModifier::shift};
        QTest::newRow("nothing typed")
            << hotkey(HotAction::view, std::nullopt, {}) << int(HotkeyVerdict::needsCombination);
        QTest::newRow("a key alone") << hotkey(HotAction::view, kKeyF1, {})
                                     << int(HotkeyVerdict::needsCombination);
        // Stored as control, shift and recorded as shift, control: a conflict needs the same key
        // and the same set of modifiers, in whatever order.
        QTest::newRow("another action's combination, modifiers in another order")
            << hotkey(HotAction::view, kKeyF1, {KeyboardModifier::shift, KeyboardModifier::control})
            << int(HotkeyVerdict::conflict);
        // The action's own record is not left out of the comparison, so recording the same
        // combination again is a conflict too.
        QTest::newRow("its own stored combination")
            << hotkey(HotAction::start, kKeyF1, controlShift) << int(HotkeyVerdict::conflict);
        QTest::newRow("one modifier fewer")
            << hotkey(HotAction::view, kKeyF1, {KeyboardModifier::control}) << int(HotkeyVerdict::store);
    }
    void judgeRecorded() {
        QFETCH(HotKeyAction, recorded);
        QFETCH(int, verdict);
        // The record of mode has neither key nor modifiers, just like the "nothing typed" row.
        // That row must still give needsCombination, so a missing combination is judged ahead of
        // any conflict.
        const QList<HotKeyAction> stored{
            hotkey(HotAction::start, kKeyF1, {KeyboardModifier::control, KeyboardModifier::shift}),
            hotkey(HotAction::mode, std::nullopt, {})};
        QCOMPARE(int(nelmo::judgeRecorded(recorded, stored)), verdict);
    }

    // A record with the same action is replaced at its place, so tun stays second; an action
    // without one goes to the end, even when the new record has no key.
    void withBindingReplacesItsActionOrAppends() {
        const QList<HotKeyAction> stored{hotkey(HotAction::mode, kKeyA, {KeyboardModifier::alt}),
                                         hotkey(HotAction::tun, kKeyF1, {KeyboardModifier::alt})};
        const HotKeyAction tun = hotkey(HotAction::tun, kKeyDown, {KeyboardModifier::meta});
        QCOMPARE(withBinding(stored, tun), (QList<HotKeyAction>{stored.first(), tun}));
        const HotKeyAction view = hotkey(HotAction::view, std::nullopt, {});
        QCOMPARE(withBinding(stored, view), (QList<HotKeyAction>{stored.first(), stored.last(), view}));
    }

    void theRecorderShowsTheStoredBindingAndStoresOnlyOnConfirm() {
        const HotKeyAction start = hotkey(HotAction::start, kKeyF1, {KeyboardModifier::control});
        auto bindings = bindingsOf({start});
        HotkeyRecording recording(*bindings);
        recording.setAction(int(HotAction::start));
        QCOMPARE(recording.combination(), QStringLiteral("CTRL+F1"));
        // Confirmed untouched, its own binding is a conflict.
        QCOMPARE(recording.confirm(), int(HotkeyVerdict::conflict));

        // Shift is released before A goes down, so only control counts when A is recorded: the
        // labels read CTRL and A.
        recording.press(kControlLeft);
        recording.press(kShiftLeft);
        recording.release(kShiftLeft);
        recording.press(kKeyA);
        QCOMPARE(recording.modifierLabels(), QStringList{QStringLiteral("CTRL")});
        QCOMPARE(recording.keyLabel(), QStringLiteral("A"));
        // The presses changed only what the recorder shows; the notifier still holds CTRL+F1 until
        // confirm() accepts.
        QCOMPARE(bindings->value(), QList<HotKeyAction>{start});

        // The keyboard lost: control no longer counts as held.
        recording.releaseAll();
        recording.press(kKeyA);
        QCOMPARE(recording.confirm(), int(HotkeyVerdict::needsCombination));
        QCOMPARE(bindings->value(), QList<HotKeyAction>{start});

        // A is still down from the refused try. Pressing alt records alt as the key, and the
        // second press of A then records A with alt, which is stored in place of CTRL+F1.
        recording.press(kAltRight);
        recording.press(kKeyA);
        QCOMPARE(recording.confirm(), int(HotkeyVerdict::store));
        QCOMPARE(bindings->value(),
                 QList<HotKeyAction>{hotkey(HotAction::start, kKeyA, {KeyboardModifier::alt})});
    }

    // Removing keeps a record for the action, with no key and no modifiers, instead of leaving the
    // action out of the list.
    void removeOnANeverBoundActionAppendsARecordWithoutKey() {
        const HotKeyAction start = hotkey(HotAction::start, kKeyF1, {KeyboardModifier::control});
        auto bindings = bindingsOf({start});
        HotkeyRecording recording(*bindings);
        recording.setAction(int(HotAction::proxy));
        QVERIFY(!recording.hasKey());
        recording.remove();
        QCOMPARE(bindings->value(), (QList<HotKeyAction>{start, hotkey(HotAction::proxy, std::nullopt, {})}));
    }

    void theDesktopsHotkeysPauseWhileARecorderLives() {
        auto bindings = bindingsOf({});
        // The instance is shared by the whole process, so this also fails if an earlier test left
        // a pause behind.
        QVERIFY(!HotkeyPause::instance().paused());
        {
            // Two recorders overlap here: destroying one must not end the pause the other still
            // needs. The inner block destroys the first one before the last check.
            HotkeyRecording first(*bindings);
            auto second = std::make_unique<HotkeyRecording>(*bindings);
            QVERIFY(HotkeyPause::instance().paused());
            second.reset();
            QVERIFY(HotkeyPause::instance().paused());
        }
        QVERIFY(!HotkeyPause::instance().paused());
    }

    void aStoredBindingEndsThePauseAtOnce() {
        auto bindings = bindingsOf({});
        HotkeyRecording recording(*bindings);
        recording.setAction(int(HotAction::start));
        recording.press(kKeyA);
        QCOMPARE(recording.confirm(), int(HotkeyVerdict::needsCombination));
        // A refused combination keeps the pause, since the user goes on pressing keys for the next
        // try.
        QVERIFY(HotkeyPause::instance().paused());
        recording.press(kControlLeft);
        recording.press(kKeyA);
        QCOMPARE(recording.confirm(), int(HotkeyVerdict::store));
        // The recorder is still alive here, so the end of the pause comes from the accepted
        // confirm() and not from its destruction.
        QVERIFY(!HotkeyPause::instance().paused());
    }

    void theRowsFollowTheStoredBindings() {
        auto bindings = bindingsOf({hotkey(HotAction::view, kKeyA, {KeyboardModifier::control})});
        test::FakeUserFeedback feedback;
        HotkeyListModel rows(*bindings, feedback);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // There is one row per action, bound or not: a single stored record still gives five rows,
        // four of them with an empty text.
        QCOMPARE(rows.rowCount(), 5);
        QStringList nameKeys;
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row) {
            nameKeys << rows.index(row).data(HotkeyListModel::NameKeyRole).toString();
            texts << rows.index(row).data(HotkeyListModel::BindingRole).toString();
        }
        QCOMPARE(nameKeys,
                 (QStringList{"action_start", "action_view", "action_mode", "action_proxy", "action_tun"}));
        QCOMPARE(texts, (QStringList{"", "CTRL+A", "", "", ""}));

        test::ModelChanges changes(rows);
        // The record of view is unchanged and tun is new, so just row 4 may be told as changed,
        // and only in its binding role. Tun stands second in the stored list but keeps its own
        // row, since rows follow the actions and not the list.
        bindings->set({hotkey(HotAction::view, kKeyA, {KeyboardModifier::control}),
                       hotkey(HotAction::tun, kKeyF1, {KeyboardModifier::alt})});
        QCOMPARE(rows.index(4).data(HotkeyListModel::BindingRole).toString(), QStringLiteral("ALT+F1"));
        QCOMPARE(changes.lines(), QStringList{QStringLiteral("change 4-4 binding")});
    }

    // The recorder's refusals are told in a "Notice" the user can dismiss; a stored binding says nothing.
    void theVerdictIsExplained_data() {
        const AppLocalizations& texts = AppLocalizations::current();
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("stored") << int(HotkeyVerdict::store) << QStringList{};
        QTest::newRow("a key alone") << int(HotkeyVerdict::needsCombination)
                                     << QStringList{texts.inputCorrectHotkey()};
        QTest::newRow("taken") << int(HotkeyVerdict::conflict) << QStringList{texts.hotkeyConflict()};
    }
    void theVerdictIsExplained() {
        QFETCH(int, verdict);
        QFETCH(QStringList, told);
        auto bindings = bindingsOf({});
        test::FakeUserFeedback feedback;
        const HotkeyListModel rows(*bindings, feedback);
        rows.explain(verdict);
        QStringList texts;
        // For a stored binding the loop has nothing to visit; the comparison after it then proves
        // that no message was sent.
        for (const test::FakeUserFeedback::Message& message : feedback.messages) {
            QCOMPARE(message.title, std::optional(AppLocalizations::current().tip()));
            QVERIFY(message.cancelable);
            texts << message.text;
        }
        QCOMPARE(texts, told);
    }
};

// The rules, the recorder and the model need no window, so an application object without a GUI is
// enough. The moc file is included below because the class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestHotkeySettings)
#include "tst_hotkey_settings.moc"

// The rule editor's form without a window: the types offered, what an edit starts with, the value's
// normalisation and checks, the line written and the rule handed back.

#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "ui/profiles/rule_editor_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

// The form after setting up a rule (none for a new one) and then the fields as the dialog would.
struct Filled {
    // Holds the saved text only when the form finished. An empty string stands for a refused
    // submit, so the data tables give an empty line wherever they expect an error.
    QString line;
    QString error;
};

// Builds the map through the form's own toMap, so the tests hand setRule the same shape that
// result() gives back. The id 42 and the order "a0" are fixed here because edit() looks for
// exactly these after saving.
QVariantMap storedRule(const QString& line) {
    return RuleEditorForm::toMap(Rule{.id = 42, .value = line, .order = QStringLiteral("a0")});
}

} // namespace

// Each test drives a fresh form through its setters, much as the dialog would, then reads the
// outcome through submit(). Types and targets are chosen by index, so the expected lines depend on
// the order in which the form offers them: targets are DIRECT 0, REJECT 1, MATCH 2.
class TestRuleEditorForm : public QObject {
    Q_OBJECT

    static Filled submit(RuleEditorForm& form) {
        // The spy has to exist before submit() is called, as it counts only signals sent after its
        // creation. No event loop runs here, so done must be emitted within submit() itself.
        QSignalSpy done(&form, &RuleEditorForm::done);
        form.submit();
        return {done.isEmpty() ? QString() : form.result().value(QStringLiteral("value")).toString(),
                form.valueError()};
    }

private Q_SLOTS:
    // The expected errors are literal English texts, so the language has to be fixed before the
    // first row is compared.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void newRule_data() {
        QTest::addColumn<int>("actionIndex");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("targetIndex");
        QTest::addColumn<bool>("flags");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        // Offered in order: DOMAIN, DOMAIN-SUFFIX, DOMAIN-KEYWORD, IP-CIDR, IP-CIDR6, GEOIP.
        const QString empty = QStringLiteral("Value to match cannot be empty");
        // Both texts are compared in full. They tell apart a value that is missing once normalised
        // and one that is present but would not fit the type.
        const QString format = QStringLiteral("Use the format for the selected type");
        QTest::newRow("suffix: spaces and leading dots go")
            << 1 << " ..example.com " << 0 << false << "DOMAIN-SUFFIX,example.com,DIRECT"
            << "";
        // Normalising comes before the empty check: trimming leaves "...", dropping the leading
        // dots leaves nothing, and the error is the one for an empty value rather than the one for
        // a wrong format.
        QTest::newRow("suffix of dots only is empty") << 1 << " ... " << 0 << false << "" << empty;
        QTest::newRow("blank value") << 0 << "   " << 0 << false << "" << empty;
        QTest::newRow("IPv4 address gets /32") << 3 << "1.2.3.4" << 1 << false << "IP-CIDR,1.2.3.4/32,REJECT"
                                               << "";
        QTest::newRow("IPv4 range unchanged")
            << 3 << "10.0.0.0/8" << 0 << false << "IP-CIDR,10.0.0.0/8,DIRECT"
            << "";
        QTest::newRow("IPv6 address gets /128")
            << 4 << "2001:db8::1" << 2 << false << "IP-CIDR6,2001:db8::1/128,MATCH"
            << "";
        // The flags follow the target in a fixed order, src before no-resolve.
        QTest::newRow("IP-CIDR with both flags")
            << 3 << "1.2.3.4/32" << 0 << true << "IP-CIDR,1.2.3.4/32,DIRECT,src,no-resolve"
            << "";
        // Both flags are set on the form, yet the type takes none, so the written line ends at its
        // target.
        QTest::newRow("DOMAIN writes no flag")
            << 0 << "example.com" << 0 << true << "DOMAIN,example.com,DIRECT"
            << "";
        QTest::newRow("letter case kept") << 5 << "CN" << 0 << false << "GEOIP,CN,DIRECT"
                                          << "";
        // Commas separate the parts of a line. Let through, this value would give
        // DOMAIN,example.com,REJECT,DIRECT, where REJECT stands in the target's place.
        QTest::newRow("a comma would add a part") << 0 << "example.com,REJECT" << 0 << false << "" << format;
        QTest::newRow("a line break would add a line")
            << 0 << "a.example\nb.example" << 0 << false << "" << format;
    }
    void newRule() {
        QFETCH(int, actionIndex);
        QFETCH(QString, value);
        QFETCH(int, targetIndex);
        QFETCH(bool, flags);
        QFETCH(QString, line);
        QFETCH(QString, error);
        RuleEditorForm form;
        // The type is set first, so the value and flags are entered for the type under test and
        // not for the one the form starts with.
        form.setActionIndex(actionIndex);
        form.setValue(value);
        form.setTargetIndex(targetIndex);
        form.setSrc(flags);
        form.setNoResolve(flags);
        const Filled filled = submit(form);
        QCOMPARE(filled.line, line);
        QCOMPARE(filled.error, error);
        // A finished new rule needs an id of its own but has no place in the list yet, so "order"
        // must be absent rather than empty. A missing id would fail here too: its text is empty
        // and toLongLong() turns that into 0.
        if (!line.isEmpty()) {
            QVERIFY(form.result().value(QStringLiteral("id")).toString().toLongLong() != 0);
            QVERIFY(!form.result().contains(QStringLiteral("order")));
        }
    }

    // Switching the type keeps the typed value but must not carry flags into a type without them.
    // The value is a host name while IP-CIDR is selected, which raises nothing because checks wait
    // for submit().
    void flagsDroppedOnSwitch() {
        RuleEditorForm form;
        form.setActionIndex(3);
        QVERIFY(form.showsFlags());
        form.setSrc(true);
        form.setNoResolve(true);
        form.setValue(QStringLiteral("example.com"));
        form.setActionIndex(0);
        QVERIFY(!form.showsFlags());
        QCOMPARE(form.value(), QStringLiteral("example.com"));
        QCOMPARE(submit(form).line, QStringLiteral("DOMAIN,example.com,DIRECT"));
    }

    // Six types are offered as a rule. A stored type outside them is added as a seventh, so the
    // rule can be opened and saved without changing its type. The "saved" column is what a submit
    // with no edits in between writes.
    void edit_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("targetIndex");
        QTest::addColumn<bool>("wholeLine");
        QTest::addColumn<QString>("saved");
        QTest::newRow("process name: seventh type, kept")
            << "PROCESS-NAME,curl,REJECT"
            << "curl" << 7 << 1 << false << "PROCESS-NAME,curl,REJECT";
        // Proxy is none of the three targets, so the form opens at index 2, and saving writes
        // MATCH in place of the group's name.
        QTest::newRow("group target opens and saves as MATCH")
            << "DOMAIN,example.com,Proxy"
            << "example.com" << 6 << 2 << false << "DOMAIN,example.com,MATCH";
        QTest::newRow("padded exact target")
            << "DOMAIN,example.com, REJECT "
            << "example.com" << 6 << 1 << false << "DOMAIN,example.com,REJECT";
        // Target names are compared with their letter case: "direct" counts as an unknown name and
        // ends up as MATCH, just as Proxy does above. Spaces around a name are ignored, though, as
        // the row before shows.
        QTest::newRow("target in lower case is no name")
            << "DOMAIN,example.com,direct"
            << "example.com" << 6 << 2 << false << "DOMAIN,example.com,MATCH";
        // One flag without the other proves that they are read separately, since a src switched on
        // by mistake would show up in the saved line.
        QTest::newRow("flags read back")
            << "IP-CIDR,1.2.3.4/32,DIRECT,no-resolve"
            << "1.2.3.4/32" << 6 << 0 << false << "IP-CIDR,1.2.3.4/32,DIRECT,no-resolve";
        QTest::newRow("rule set keeps its set name") << "RULE-SET,ads,REJECT"
                                                     << "ads" << 7 << 1 << false << "RULE-SET,ads,REJECT";
        // In whole-line mode the target index is 2, as for other unknown names, but the text is
        // saved as it stands. Proxy therefore survives here, unlike in the DOMAIN row.
        QTest::newRow("final match is the whole line") << "MATCH,Proxy"
                                                       << "MATCH,Proxy" << 7 << 2 << true << "MATCH,Proxy";
        // The commas inside the brackets belong to the nested conditions, so the line has no
        // single value to put in the field. The index 1 comes from the REJECT at its end.
        QTest::newRow("logic line is the whole line")
            << "AND,((DOMAIN,a.example),(NETWORK,UDP)),REJECT"
            << "AND,((DOMAIN,a.example),(NETWORK,UDP)),REJECT" << 7 << 1 << true
            << "AND,((DOMAIN,a.example),(NETWORK,UDP)),REJECT";
        QTest::newRow("sub-rule keeps its name")
            << "SUB-RULE,(NETWORK,TCP),inner"
            << "SUB-RULE,(NETWORK,TCP),inner" << 7 << 2 << true << "SUB-RULE,(NETWORK,TCP),inner";
    }
    void edit() {
        QFETCH(QString, stored);
        QFETCH(QString, value);
        QFETCH(int, offered);
        QFETCH(int, targetIndex);
        QFETCH(bool, wholeLine);
        QFETCH(QString, saved);
        RuleEditorForm form;
        form.setRule(storedRule(stored));
        QVERIFY(form.editing());
        QCOMPARE(form.actions().size(), offered);
        // The index is pinned only where a seventh type is offered: it must be the last one, 6.
        // With six types the saved line below shows which type was selected.
        QCOMPARE(form.actionIndex(), offered == 7 ? 6 : form.actionIndex());
        QCOMPARE(form.value(), value);
        QCOMPARE(form.targetIndex(), targetIndex);
        QCOMPARE(form.wholeLine(), wholeLine);
        QCOMPARE(submit(form).line, saved);
        // An edit keeps the rule's identity and its place in the list, so both must come back as
        // storedRule() set them.
        QCOMPARE(form.result().value(QStringLiteral("id")).toString(), QStringLiteral("42"));
        QCOMPARE(form.result().value(QStringLiteral("order")).toString(), QStringLiteral("a0"));
    }

    // The form opens on MATCH,Proxy, so MATCH is the type a typed line has to keep. Blank text has
    // its own message, which speaks of the raw rule and not of a value.
    void wholeLineChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("another type is refused") << "DOMAIN,example.com,DIRECT"
                                                 << "Use the format for the selected type";
        QTest::newRow("a single part is no line") << "MATCH"
                                                  << "Use the format for the selected type";
        QTest::newRow("a second line is refused") << "MATCH,DIRECT\nMATCH,REJECT"
                                                  << "Use the format for the selected type";
        QTest::newRow("empty") << " "
                               << "Raw rule cannot be empty";
        QTest::newRow("another target is fine") << " MATCH,DIRECT "
                                                << "";
    }
    void wholeLineChecks() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        RuleEditorForm form;
        form.setRule(storedRule(QStringLiteral("MATCH,Proxy")));
        form.setValue(typed);
        const Filled filled = submit(form);
        QCOMPARE(filled.error, error);
        // An accepted line is saved without its outer spaces and otherwise unchanged: "
        // MATCH,DIRECT " becomes "MATCH,DIRECT".
        QCOMPARE(filled.line, error.isEmpty() ? typed.trimmed() : QString());
    }

    void switchingOutOfAWholeLineAndBack() {
        RuleEditorForm form;
        form.setRule(storedRule(QStringLiteral("OR,((DOMAIN,a.example),(DOMAIN,b.example)),DIRECT")));
        // A whole line makes no sense as the value of a single-value type, so leaving that mode
        // empties the field.
        form.setActionIndex(0);
        QVERIFY(!form.wholeLine());
        QCOMPARE(form.value(), QString());
        form.setValue(QStringLiteral("a.example"));
        QCOMPARE(submit(form).line, QStringLiteral("DOMAIN,a.example,DIRECT"));
        // The seventh type stays on offer after switching away. Returning to it brings back the
        // stored line, even though another value was typed and submitted meanwhile.
        form.setActionIndex(6);
        QCOMPARE(form.value(), QStringLiteral("OR,((DOMAIN,a.example),(DOMAIN,b.example)),DIRECT"));
    }

    void newRuleKeepsTypedValue() {
        RuleEditorForm form;
        form.setActionIndex(3);
        form.setTargetIndex(1);
        form.setValue(QStringLiteral("typed"));
        // An empty map means a new rule. Type and target go back to the first choice while the
        // typed text stays, and editing() is false because there is no stored rule behind the
        // form.
        form.setRule({});
        QCOMPARE(form.actionIndex(), 0);
        QCOMPARE(form.targetIndex(), 0);
        QCOMPARE(form.value(), QStringLiteral("typed"));
        QVERIFY(!form.editing());
    }
};

// The form works without a window, so no GUI application is created. The moc include has to follow
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRuleEditorForm)
#include "tst_rule_editor_form.moc"

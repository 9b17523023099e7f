/*
 * Checks the rule texts in both directions, together with the rule list, the JSON form of a rule
 * and the key that links a rule to a profile. A line is split at its commas, the flags are taken
 * out, and the remaining parts become type, content and target, or a provider or sub-rule for two
 * of the types. Writing puts the parts back in a fixed order, so the written line can differ from
 * the one read. The parsing table therefore holds both the expected fields and the expected line.
 */
#include "models/parsed_rule.h"
#include "models/profile_rule_link.h"
#include "models/rule.h"

#include <QTest>

using namespace nelmo;

using Text = std::optional<QString>;
// Makes the type known to Qt's meta-type system, through which test columns store and fetch
// values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RuleAction)

namespace {

// Keeps two cases apart that the parser tells apart as well: a null pointer gives no value, and ""
// gives a value that is empty.
Text text(const char* value) {
    return value ? Text(QString::fromUtf8(value)) : std::nullopt;
}

} // namespace

class TestRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After the line, a row gives the type, content, target, provider, sub-rule, the flags
    // no-resolve and src, and last the line that value() writes.
    void parseAndWrite_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<RuleAction>("action");
        QTest::addColumn<Text>("content");
        QTest::addColumn<Text>("target");
        QTest::addColumn<Text>("provider");
        QTest::addColumn<Text>("subRule");
        QTest::addColumn<bool>("noResolve");
        QTest::addColumn<bool>("src");
        QTest::addColumn<QString>("written");
        QTest::newRow("flag at the end")
            << "IP-CIDR,1.2.3.0/24,DIRECT,no-resolve" << RuleAction::IP_CIDR << text("1.2.3.0/24")
            << text("DIRECT") << text(nullptr) << text(nullptr) << true << false
            << "IP-CIDR,1.2.3.0/24,DIRECT,no-resolve";
        QTest::newRow("flag in second place")
            << "IP-CIDR,no-resolve,1.2.3.0/24,DIRECT" << RuleAction::IP_CIDR << text("1.2.3.0/24")
            << text("DIRECT") << text(nullptr) << text(nullptr) << true << false
            << "IP-CIDR,1.2.3.0/24,DIRECT,no-resolve";
        // Writing has its own order, src before no-resolve, whatever the order in the input.
        QTest::newRow("both flags reordered")
            << "IP-CIDR6,::1/128,REJECT,no-resolve,src" << RuleAction::IP_CIDR6 << text("::1/128")
            << text("REJECT") << text(nullptr) << text(nullptr) << true << true
            << "IP-CIDR6,::1/128,REJECT,src,no-resolve";
        // The flag is still read into noResolve, but DOMAIN-SUFFIX is not a type for which
        // hasParams is true, and the written line leaves the flag out.
        QTest::newRow("flag of a type without flags")
            << "DOMAIN-SUFFIX,a.com,DIRECT,no-resolve" << RuleAction::DOMAIN_SUFFIX << text("a.com")
            << text("DIRECT") << text(nullptr) << text(nullptr) << true << false
            << "DOMAIN-SUFFIX,a.com,DIRECT";
        // Only a whole part counts as a flag, so "srcland" stays content and "no-resolvers" stays
        // the target.
        QTest::newRow("flag letters inside words")
            << "GEOIP,srcland,no-resolvers" << RuleAction::GEOIP << text("srcland") << text("no-resolvers")
            << text(nullptr) << text(nullptr) << false << false << "GEOIP,srcland,no-resolvers";
        // Parts are not trimmed. With its leading blank the text is no flag, so it becomes the
        // target and is written back with the blank.
        QTest::newRow("flag with a blank is a target")
            << "IP-ASN,13335, no-resolve" << RuleAction::IP_ASN << text("13335") << text(" no-resolve")
            << text(nullptr) << text(nullptr) << false << false << "IP-ASN,13335, no-resolve";
        // Type names are matched with their case. A name that does not match falls back to DOMAIN,
        // so this suffix rule is written back as a DOMAIN rule.
        QTest::newRow("lower-case type")
            << "domain-suffix,a.com,DIRECT" << RuleAction::DOMAIN << text("a.com") << text("DIRECT")
            << text(nullptr) << text(nullptr) << false << false << "DOMAIN,a.com,DIRECT";
        QTest::newRow("unknown type")
            << "FOO,bar,Proxy" << RuleAction::DOMAIN << text("bar") << text("Proxy") << text(nullptr)
            << text(nullptr) << false << false << "DOMAIN,bar,Proxy";
        // For RULE-SET the middle part goes to the provider, and content has no value.
        QTest::newRow("rule set") << "RULE-SET,ads,REJECT,src" << RuleAction::RULE_SET << text(nullptr)
                                  << text("REJECT") << text("ads") << text(nullptr) << false << true
                                  << "RULE-SET,ads,REJECT,src";
        // For SUB-RULE the last part goes to the sub-rule, and the target has no value. The comma
        // inside the parentheses stays in the content.
        QTest::newRow("sub-rule") << "SUB-RULE,(NETWORK,tcp),sub" << RuleAction::SUB_RULE
                                  << text("(NETWORK,tcp)") << text(nullptr) << text(nullptr) << text("sub")
                                  << false << false << "SUB-RULE,(NETWORK,tcp),sub";
        // The last part is the target, and everything between it and the type is joined again with
        // commas. The split pieces "((DOMAIN", "a.com)", "(NETWORK" and "UDP))" thus become one
        // content again.
        QTest::newRow("and with commas")
            << "AND,((DOMAIN,a.com),(NETWORK,UDP)),REJECT" << RuleAction::AND
            << text("((DOMAIN,a.com),(NETWORK,UDP))") << text("REJECT") << text(nullptr) << text(nullptr)
            << false << false << "AND,((DOMAIN,a.com),(NETWORK,UDP)),REJECT";
        // With two parts the second is the target, and content is empty but present. Writing keeps
        // a place for it, hence the two commas.
        QTest::newRow("match") << "MATCH,Proxy" << RuleAction::MATCH << text("") << text("Proxy")
                               << text(nullptr) << text(nullptr) << false << false << "MATCH,,Proxy";
        // The three parts after the type are all empty. The last is the target, and the other two
        // joined by a comma give the content ",".
        QTest::newRow("empty parts kept") << "DOMAIN,,," << RuleAction::DOMAIN << text(",") << text("")
                                          << text(nullptr) << text(nullptr) << false << false << "DOMAIN,,,";
    }
    void parseAndWrite() {
        QFETCH(QString, line);
        QFETCH(RuleAction, action);
        QFETCH(Text, content);
        QFETCH(Text, target);
        QFETCH(Text, provider);
        QFETCH(Text, subRule);
        QFETCH(bool, noResolve);
        QFETCH(bool, src);
        QFETCH(QString, written);
        const ParsedRule parsed = ParsedRule::parseString(line);
        // Designated initialisers must follow the order in which the fields are declared.
        const ParsedRule expected{.ruleAction = action,
                                  .content = content,
                                  .ruleTarget = target,
                                  .ruleProvider = provider,
                                  .subRule = subRule,
                                  .noResolve = noResolve,
                                  .src = src};
        // Compared as text first, so a failure shows the differing field before the plain equality
        // check runs.
        QCOMPARE(toText(parsed), toText(expected));
        QVERIFY(parsed == expected);
        QCOMPARE(parsed.value(), written);
    }

    // At least two parts must remain once the flags are gone. "IP-CIDR,no-resolve" looks long
    // enough but leaves only the type.
    void notARuleLine_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << QString();
        QTest::newRow("one part") << QStringLiteral("DOMAIN");
        QTest::newRow("flags only") << QStringLiteral("no-resolve,src");
        QTest::newRow("type and flag") << QStringLiteral("IP-CIDR,no-resolve");
    }
    void notARuleLine() {
        QFETCH(QString, line);
        // Exception types derived from std::logic_error pass as well.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ParsedRule::parseString(line));
    }

    // The rule editor fills content and target whatever the type.
    void writesEditorFieldsInEveryPlace() {
        // Here "ads" is in content and the provider is absent, the reverse of what parsing gives,
        // yet value() must write it in the same place.
        const ParsedRule ruleSet{.ruleAction = RuleAction::RULE_SET,
                                 .content = QStringLiteral("ads"),
                                 .ruleTarget = QStringLiteral("REJECT"),
                                 .noResolve = true};
        QCOMPARE(ruleSet.value(), QStringLiteral("RULE-SET,ads,REJECT,no-resolve"));
        // Likewise the target takes the place of the absent sub-rule.
        const ParsedRule subRule{.ruleAction = RuleAction::SUB_RULE,
                                 .content = QStringLiteral("(NETWORK,tcp)"),
                                 .ruleTarget = QStringLiteral("sub")};
        QCOMPARE(subRule.value(), QStringLiteral("SUB-RULE,(NETWORK,tcp),sub"));
    }

    void actionTexts() {
        // The rule text has dashes where the enumerator has underscores.
        QCOMPARE(RuleActionExt::text(RuleAction::PROCESS_NAME_REGEX), QStringLiteral("PROCESS-NAME-REGEX"));
        QCOMPARE(RuleActionExt::text(RuleAction::IP_CIDR6), QStringLiteral("IP-CIDR6"));
        // Walking through the whole enumeration also catches a type that takes flags without being
        // listed below. The comparison includes the order of the enumerators.
        QList<RuleAction> withFlags;
        for (const RuleAction action : enumValues<RuleAction>()) {
            if (RuleActionExt::hasParams(action)) {
                withFlags.append(action);
            }
        }
        // The extra parentheses keep the commas inside the braces from being read as macro
        // arguments.
        QCOMPARE(withFlags, (QList<RuleAction>{RuleAction::IP_CIDR, RuleAction::IP_CIDR6,
                                               RuleAction::IP_SUFFIX, RuleAction::IP_ASN, RuleAction::GEOIP,
                                               RuleAction::SRC_IP_ASN, RuleAction::RULE_SET}));
    }

    void copyAndPut() {
        const QList<Rule> rules{{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {3, QStringLiteral("c")}};
        // Id 2 is already in the list, so the new rule takes its place and its neighbours stay
        // where they are.
        const auto replaced = RulesExt::copyAndPut(rules, {2, QStringLiteral("B")});
        QCOMPARE(toText(replaced),
                 QStringLiteral("[Rule(id: 1, value: a, order: null), Rule(id: 2, value: B, "
                                "order: null), Rule(id: 3, value: c, order: null)]"));
        // Id 4 is new, so the rule goes to the front and not to the end.
        const auto added = RulesExt::copyAndPut(rules, {4, QStringLiteral("d")});
        QCOMPARE(added.size(), 4);
        QCOMPARE(added.front().id, 4);
        // The input list must remain as it was, with three rules.
        QCOMPARE(rules.size(), 3);
    }

    // Both rules have the same value and are made right after each other, yet the second id must
    // be greater. Ids that could repeat within one clock tick would fail here.
    void newRuleHasFreshIdAndNoOrder() {
        const Rule first = Rule::fromValue(QStringLiteral("MATCH,DIRECT"));
        const Rule second = Rule::fromValue(QStringLiteral("MATCH,DIRECT"));
        QVERIFY(first.id > 0 && second.id > first.id);
        QCOMPARE(first.value, QStringLiteral("MATCH,DIRECT"));
        QVERIFY(!first.order);
    }

    // An empty expected text marks a row whose JSON must be refused.
    void ruleJson_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with order") << R"({"id":5,"value":"MATCH,DIRECT","order":"a0"})"
                                    << "Rule(id: 5, value: MATCH,DIRECT, order: a0)";
        QTest::newRow("order null") << R"({"id":5,"value":"x","order":null})"
                                    << "Rule(id: 5, value: x, order: null)";
        QTest::newRow("order missing") << R"({"id":5,"value":"x"})"
                                       << "Rule(id: 5, value: x, order: null)";
        // A real number is accepted as id and loses its fraction, while an id given as text is
        // refused.
        QTest::newRow("real id cut") << R"({"id":5.9,"value":"x"})"
                                     << "Rule(id: 5, value: x, order: null)";
        QTest::newRow("id as text") << R"({"id":"5","value":"x"})"
                                    << "";
        QTest::newRow("value not a text") << R"({"id":5,"value":3})"
                                          << "";
        QTest::newRow("id missing") << R"({"value":"x"})"
                                    << "";
    }
    void ruleJson() {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        if (expected.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(JsonError, fromJson<Rule>(parseJson(json)));
            // The check above leaves the function only on failure, so without this return the
            // refused JSON would be parsed again and throw out of the test.
            return;
        }
        const Rule rule = fromJson<Rule>(parseJson(json));
        QCOMPARE(toText(rule), expected);
        // Writing the rule and reading it back must give an equal one, also when order is absent.
        QCOMPARE(fromJson<Rule>(toJson(rule)), rule);
    }

    // Reading accepts a missing order, but writing names the key with null.
    void ruleJsonWritesEveryKey() {
        QCOMPARE(serializeJsonText(toJson(Rule{7, QStringLiteral("x")})),
                 QStringLiteral(R"({"id":7,"value":"x","order":null})"));
    }

    // With a profile and a scene the key is profile id, rule id and scene joined by underscores,
    // as in 7_42_added. Without both it is the rule id alone.
    void linkKey_data() {
        QTest::addColumn<std::optional<qint64>>("profileId");
        QTest::addColumn<std::optional<RuleScene>>("scene");
        QTest::addColumn<QString>("key");
        QTest::newRow("added") << std::optional<qint64>(7) << std::optional(RuleScene::added)
                               << QStringLiteral("7_42_added");
        QTest::newRow("disabled") << std::optional<qint64>(7) << std::optional(RuleScene::disabled)
                                  << QStringLiteral("7_42_disabled");
        QTest::newRow("global") << std::optional<qint64>() << std::optional<RuleScene>()
                                << QStringLiteral("42");
    }
    void linkKey() {
        QFETCH(std::optional<qint64>, profileId);
        QFETCH(std::optional<RuleScene>, scene);
        QFETCH(QString, key);
        // The outer parentheses are needed here because the macro would split its arguments at the
        // commas of the initialiser.
        QCOMPARE((ProfileRuleLink{.profileId = profileId, .ruleId = 42, .scene = scene}.key()), key);
    }
};

// Runs the slots without a graphical application, since these checks work on plain values.
QTEST_GUILESS_MAIN(TestRule)
#include "tst_rule.moc"

// The effective routing rules' words without a window: reading a line, the policy in words, the
// filters, the search, and every word in each language's own script.

#include "l10n/app_localizations.h"
#include "l10n/catalogue_check.h"
#include "l10n/locale_id.h"
#include "ui/settings/routing_rule_words.h"

#include <QTest>

using namespace nelmo;

namespace {

// Goes through the real parser, so a test sees a row as its line would give it: `parsed` stays
// empty when the line cannot be read. The ids and the last flag are the same in each row; only the
// line and its parse vary.
RoutingRuleRow rowOf(const QString& line) {
    return {1, line, RoutingRuleWords::tryParseRule(line), Rule{.id = 1, .value = line}, false};
}

} // namespace

// Each table names the line or target and the words expected for it, so a new case usually needs
// just one more row. The loaded language is state shared by the whole process, which the search
// and script tests change.
class TestRoutingRuleWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row and not once, because other tests load other languages. Qt Test calls
    // the `_data` functions ahead of it, so expected English words are written out there and not
    // read from the loaded language.
    void init() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // A line that is read shows its payload, or a phrase where it has none. One that is not read
    // shows itself whole, and a blank one shows a placeholder.
    void reading_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("subject");
        QTest::newRow("domain") << " DOMAIN,example.com,DIRECT " << true << "example.com";
        // The flag is passed over wherever it stands, so the type is found in the second part and
        // the payload in the third.
        QTest::newRow("flag before the type")
            << "no-resolve,IP-CIDR,1.2.3.4/32,DIRECT" << true << "1.2.3.4/32";
        // Types are matched by exact case, unlike the built-in policies, where "direct" counts as
        // DIRECT.
        QTest::newRow("type in lower case")
            << "domain,example.com,DIRECT" << false << "domain,example.com,DIRECT";
        QTest::newRow("unknown type") << "FOO,bar,DIRECT" << false << "FOO,bar,DIRECT";
        QTest::newRow("blank") << "   " << false << "(Empty)";
        QTest::newRow("only flags") << "src,no-resolve" << false << "src,no-resolve";
        // MATCH takes no payload: the second part is already the policy, so the subject is a fixed
        // phrase and not "Proxy".
        QTest::newRow("final match") << "MATCH,Proxy" << true << "All traffic not matched above";
        QTest::newRow("rule set") << "RULE-SET, ads ,REJECT" << true << "ads";
        // An empty payload does not stop the line from being read; it only changes the subject to
        // the placeholder.
        QTest::newRow("empty payload") << "GEOIP,,DIRECT" << true << "(No payload)";
    }
    void reading() {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(QString, subject);
        const RoutingRuleRow row = rowOf(line);
        QCOMPARE(row.parsed.has_value(), read);
        QCOMPARE(RoutingRuleWords::subjectOf(row), subject);
    }

    // Built-in targets are recognised after trimming and in any case, as " direct " shows. Any
    // other name is taken as a group and shown trimmed but otherwise unchanged, with the icon
    // shared by groups.
    void policy_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("icon");
        QTest::newRow("direct") << " direct "
                                << "Direct"
                                << "fast_forward";
        QTest::newRow("drop") << "REJECT-DROP"
                              << "Drop"
                              << "block";
        QTest::newRow("pass") << "PASS"
                              << "Pass"
                              << "fast_forward";
        QTest::newRow("group") << " Proxy "
                               << "Proxy"
                               << "shuffle";
        QTest::newRow("empty") << ""
                               << "Unspecified"
                               << "help";
    }
    void policy() {
        QFETCH(QString, target);
        QFETCH(QString, english);
        QFETCH(QString, icon);
        QCOMPARE(RoutingRuleWords::policyWords(target), english);
        QCOMPARE(RoutingRuleWords::policyLook(target).icon, icon);
    }

    void filters_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("passing");
        // One letter per filter, in the order all, domain, direct, reject, other.
        QTest::newRow("domain to a group") << "DOMAIN,example.com,Proxy"
                                           << "ad";
        // The filter "other" takes what is neither a domain rule nor direct nor rejected. The
        // domain rule above goes to the same group but already passes the domain filter, so it
        // lacks the "o".
        QTest::newRow("IP to the same group") << "IP-CIDR,1.2.3.4/32,Proxy"
                                              << "ao";
        // Filters overlap: this rule passes both by its kind and by its policy.
        QTest::newRow("domain direct") << "DOMAIN-SUFFIX,example.com,DIRECT"
                                       << "adD";
        QTest::newRow("drop is a reject") << "IP-CIDR,1.2.3.4/32,REJECT-DROP"
                                          << "ar";
        // FOO is no known type, so there is no parsed policy to ask; the text after the last comma
        // decides, again in any case.
        QTest::newRow("unread line: policy from its last part") << "FOO,bar,direct"
                                                                << "aD";
        QTest::newRow("unread line to a group") << "FOO,bar,Proxy"
                                                << "ao";
    }
    void filters() {
        QFETCH(QString, line);
        QFETCH(QString, passing);
        // Indexed by the filter's place in the enum, so the letters must keep that order, and a
        // filter added to the enum needs a letter here. Case matters: "d" is domain and "D" is
        // direct.
        const QString letters = QStringLiteral("adDro");
        const RoutingRuleRow row = rowOf(line);
        for (const RoutingRuleFilter filter : enumValues<RoutingRuleFilter>()) {
            const QChar letter = letters.at(qsizetype(enumIndex(filter)));
            // Checks both directions: for "ad" the first two filters must pass and the other three
            // must refuse.
            QVERIFY2(RoutingRuleWords::passesFilter(row, filter) == passing.contains(letter),
                     qPrintable(toStored(filter)));
        }
    }

    // A query may match the raw line or the words shown for it, so the result depends on the
    // language loaded.
    void search_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        // A query of blanks is empty once trimmed and leaves every rule in the list.
        QTest::newRow("empty query") << "en"
                                     << "DOMAIN,a.example,DIRECT"
                                     << "  " << true;
        QTest::newRow("in the line, trimmed and any case") << "en"
                                                           << "DOMAIN,a.example,DIRECT"
                                                           << " A.EXAMPLE " << true;
        QTest::newRow("kind label") << "en"
                                    << "DOMAIN,a.example,DIRECT"
                                    << "full domain" << true;
        QTest::newRow("policy words of the language") << "zh_TW"
                                                      << "DOMAIN,a.example,DIRECT"
                                                      << "直連" << true;
        // The simplified spelling must not match while the traditional texts are loaded, which
        // shows that only the current language is searched.
        QTest::newRow("words of another language") << "zh_TW"
                                                   << "DOMAIN,a.example,DIRECT"
                                                   << "直连" << false;
        QTest::newRow("unread line by its name") << "en"
                                                 << "FOO,bar,DIRECT"
                                                 << "advanced" << true;
        QTest::newRow("nothing") << "en"
                                 << "DOMAIN,a.example,DIRECT"
                                 << "reject" << false;
    }
    void search() {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QFETCH(QString, query);
        QFETCH(bool, matches);
        // Loaded over the English of init(), and before the match, which reads the current words.
        // The optional is dereferenced directly, so the column may hold only names that fromText
        // can read.
        AppLocalizations::load(*LocaleId::fromText(locale));
        QCOMPARE(RoutingRuleWords::matchesQuery(rowOf(line), query), matches);
    }

    void everyWordInTheLanguagesScript_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en", "zh_CN", "zh_TW", "ru", "ko", "ja"}) {
            QTest::newRow(locale) << locale;
        }
    }
    // What the view shows of a rule besides the user's own payload: kind, placeholder subjects, policy
    // words, flag chips and the count line.
    void everyWordInTheLanguagesScript() {
        QFETCH(QString, locale);
        AppLocalizations::load(*LocaleId::fromText(locale));
        // The count line has to stay first, since the checks at the end find it through
        // shown.first(). The row made from a null string brings in the placeholder for an empty
        // line.
        QStringList shown{RoutingRuleWords::countLine(1, 4), RoutingRuleWords::noResolveChip(),
                          RoutingRuleWords::sourceChip(), RoutingRuleWords::policyWords(std::nullopt),
                          RoutingRuleWords::subjectOf(rowOf(QString()))};
        // Walks the whole enum, so an action added later is checked without a change here.
        for (const RuleAction action : enumValues<RuleAction>()) {
            shown.append(RoutingRuleWords::kindLabel(action));
            // No payload, so that the subject is the view's own placeholder.
            shown.append(RoutingRuleWords::subjectLine(ParsedRule{.ruleAction = action}));
        }
        for (const char* target : {"DIRECT", "REJECT", "REJECT-DROP", "PASS", "COMPATIBLE", "GLOBAL"}) {
            shown.append(RoutingRuleWords::policyWords(QString::fromLatin1(target)));
        }
        // An empty answer means the text fits the script of the language; otherwise the failure
        // shows the text together with what is wrong.
        for (const QString& text : shown) {
            const QString fault = scriptFaultOf(locale, text);
            QVERIFY2(fault.isEmpty(), qPrintable(text + ": " + fault));
        }
        // Both numbers must appear in the line and no brace may be left, so the placeholders were
        // really filled in, in each language.
        QVERIFY(shown.first().contains(u'1') && shown.first().contains(u'4'));
        QVERIFY2(!shown.first().contains(u'{'), qPrintable(shown.first()));
    }

    void kindColour() {
        // The value reads as alpha, red, green, blue: FF is opaque, then 245, 158 and 11, an
        // amber. fromRgba keeps the alpha, so a translucent colour would not compare equal.
        QCOMPARE(RoutingRuleWords::kindColor(RuleAction::MATCH), QColor::fromRgba(0xFFF59E0B));
    }
};

// QColor is a plain value and needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestRoutingRuleWords)
#include "tst_routing_rule_words.moc"

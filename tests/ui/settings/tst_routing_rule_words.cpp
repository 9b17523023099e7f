// The effective routing rules' words without a window: reading a line, the policy in words, the
// filters, the search and the two languages.

#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "ui/settings/routing_rule_words.h"

#include <QTest>

using namespace nelmo;

namespace {

RoutingRuleRow rowOf(const QString& line) {
    return {1, line, RoutingRuleWords::tryParseRule(line), Rule{.id = 1, .value = line}, false};
}

} // namespace

class TestRoutingRuleWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void reading_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("subject");
        QTest::newRow("domain") << " DOMAIN,example.com,DIRECT " << true << "example.com";
        QTest::newRow("flag before the type")
            << "no-resolve,IP-CIDR,1.2.3.4/32,DIRECT" << true << "1.2.3.4/32";
        QTest::newRow("type in lower case")
            << "domain,example.com,DIRECT" << false << "domain,example.com,DIRECT";
        QTest::newRow("unknown type") << "FOO,bar,DIRECT" << false << "FOO,bar,DIRECT";
        QTest::newRow("blank") << "   " << false << "(Empty)";
        QTest::newRow("only flags") << "src,no-resolve" << false << "src,no-resolve";
        QTest::newRow("final match") << "MATCH,Proxy" << true << "All traffic not matched above";
        QTest::newRow("rule set") << "RULE-SET, ads ,REJECT" << true << "ads";
        QTest::newRow("empty payload") << "GEOIP,,DIRECT" << true << "(No payload)";
    }
    void reading() {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(QString, subject);
        const RoutingRuleRow row = rowOf(line);
        QCOMPARE(row.parsed.has_value(), read);
        QCOMPARE(RoutingRuleWords::subjectOf(row, false), subject);
    }

    void policy_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("icon");
        QTest::newRow("direct") << " direct "
                                << "Direct"
                                << "直连"
                                << "fast_forward";
        QTest::newRow("drop") << "REJECT-DROP"
                              << "Drop"
                              << "静默丢弃"
                              << "block";
        QTest::newRow("pass") << "PASS"
                              << "Pass"
                              << "绕过 VPN"
                              << "fast_forward";
        QTest::newRow("group") << " Proxy "
                               << "Proxy"
                               << "Proxy"
                               << "shuffle";
        QTest::newRow("empty") << ""
                               << "Unspecified"
                               << "未指定"
                               << "help";
    }
    void policy() {
        QFETCH(QString, target);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QString, icon);
        QCOMPARE(RoutingRuleWords::policyWords(target, false), english);
        QCOMPARE(RoutingRuleWords::policyWords(target, true), chinese);
        QCOMPARE(RoutingRuleWords::policyLook(target).icon, icon);
    }

    void filters_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("passing");
        // One letter per filter, in the order all, domain, direct, reject, other.
        QTest::newRow("domain to a group") << "DOMAIN,example.com,Proxy"
                                           << "ad";
        QTest::newRow("IP to the same group") << "IP-CIDR,1.2.3.4/32,Proxy"
                                              << "ao";
        QTest::newRow("domain direct") << "DOMAIN-SUFFIX,example.com,DIRECT"
                                       << "adD";
        QTest::newRow("drop is a reject") << "IP-CIDR,1.2.3.4/32,REJECT-DROP"
                                          << "ar";
        QTest::newRow("unread line: policy from its last part") << "FOO,bar,direct"
                                                                << "aD";
        QTest::newRow("unread line to a group") << "FOO,bar,Proxy"
                                                << "ao";
    }
    void filters() {
        QFETCH(QString, line);
        QFETCH(QString, passing);
        const QString letters = QStringLiteral("adDro");
        const RoutingRuleRow row = rowOf(line);
        for (const RoutingRuleFilter filter : enumValues<RoutingRuleFilter>()) {
            const QChar letter = letters.at(qsizetype(enumIndex(filter)));
            QVERIFY2(RoutingRuleWords::passesFilter(row, filter) == passing.contains(letter),
                     qPrintable(toStored(filter)));
        }
    }

    void search_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("zh");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty query") << "DOMAIN,a.example,DIRECT"
                                     << "  " << false << true;
        QTest::newRow("in the line, trimmed and any case") << "DOMAIN,a.example,DIRECT"
                                                           << " A.EXAMPLE " << false << true;
        QTest::newRow("kind label") << "DOMAIN,a.example,DIRECT"
                                    << "full domain" << false << true;
        QTest::newRow("policy words in Chinese") << "DOMAIN,a.example,DIRECT"
                                                 << "直连" << true << true;
        QTest::newRow("Chinese words not in English") << "DOMAIN,a.example,DIRECT"
                                                      << "直连" << false << false;
        QTest::newRow("unread line by its name") << "FOO,bar,DIRECT"
                                                 << "advanced" << false << true;
        QTest::newRow("nothing") << "DOMAIN,a.example,DIRECT"
                                 << "reject" << false << false;
    }
    void search() {
        QFETCH(QString, line);
        QFETCH(QString, query);
        QFETCH(bool, zh);
        QFETCH(bool, matches);
        QCOMPARE(RoutingRuleWords::matchesQuery(rowOf(line), query, zh), matches);
    }

    void languages_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("zh");
        QTest::newRow("simplified") << "zh_CN" << true;
        QTest::newRow("traditional") << "zh_TW" << true;
        QTest::newRow("upper-case language") << "ZH" << true;
        QTest::newRow("japanese") << "ja" << false;
        QTest::newRow("english") << "en_US" << false;
    }
    void languages() {
        QFETCH(QString, locale);
        QFETCH(bool, zh);
        QCOMPARE(RoutingRuleWords::isZh(locale), zh);
    }

    void countLine() {
        QCOMPARE(RoutingRuleWords::countLine(1, 4, true), QStringLiteral("显示 1 / 4 条"));
        QCOMPARE(RoutingRuleWords::countLine(1, 4, false), QStringLiteral("Showing 1 of 4"));
        QCOMPARE(RoutingRuleWords::kindLabel(RuleAction::SRC_IP_CIDR, true), QStringLiteral("源 IPv4 网段"));
        QCOMPARE(RoutingRuleWords::kindColor(RuleAction::MATCH), QColor::fromRgba(0xFFF59E0B));
    }
};

QTEST_GUILESS_MAIN(TestRoutingRuleWords)
#include "tst_routing_rule_words.moc"

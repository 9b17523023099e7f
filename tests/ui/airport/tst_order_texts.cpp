// The texts of an order tile: its title and cycle, the amount it shows, its status, and its times as
// each of the six languages writes the date and the 24-hour time (pinned to the ICU data of Debian 12).

#include "l10n/app_localizations.h"
#include "ui/airport/orders/order_texts.h"

#include <QTest>

using namespace nelmo;

// Checks the functions that turn an order's raw values into the texts of its tile. Each test is a
// table: the data function lists the inputs with the expected text, and the test calls one or two
// functions per row without any panel or model. The labels come from the loaded localizations,
// which stay English throughout, whereas the time function is given its locale and time zone as
// arguments.
class TestOrderTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // Amounts are in cents. The total is shown when there is one, so 700 with 300 from the balance
    // gives $7.00 and not $10.00. With a total of 0 the balance part is shown instead, so 1000
    // gives $10.00. Thousands are not separated.
    void amount_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QString>("shown");
        QTest::newRow("paid by the balance alone") << qint64(0) << qint64(1000) << "$10.00";
        QTest::newRow("the rest after the balance") << qint64(700) << qint64(300) << "$7.00";
        QTest::newRow("no grouping") << qint64(100000) << qint64(0) << "$1000.00";
        QTest::newRow("cents") << qint64(5) << qint64(0) << "$0.05";
        QTest::newRow("nothing at all") << qint64(0) << qint64(0) << "$0.00";
    }
    void amount() {
        QFETCH(qint64, total);
        QFETCH(qint64, balance);
        QFETCH(QString, shown);
        QCOMPARE(orderAmountText(V2OrderItem{.totalAmount = total, .balanceAmount = balance}), shown);
    }

    // The title is the plan's traffic when that is known and above zero; no value and 0 both fall
    // back to the plan's number. The cycle label stays empty for a reset and for an unknown key,
    // so a raw key such as "weekly" is not shown.
    void titleAndCycle_data() {
        QTest::addColumn<std::optional<qint64>>("traffic");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cycleLabel");
        const std::optional<qint64> none;
        QTest::newRow("no plan traffic") << none << ""
                                         << "Plan #3"
                                         << "";
        QTest::newRow("a yearly order") << none << "year_price"
                                        << "Plan #3"
                                        << "Yearly";
        QTest::newRow("a traffic reset shows its title alone") << none << "reset_price"
                                                               << "Plan #3"
                                                               << "";
        QTest::newRow("an unknown cycle") << none << "weekly"
                                          << "Plan #3"
                                          << "";
        QTest::newRow("zero traffic") << std::optional<qint64>(0) << "month_price"
                                      << "Plan #3"
                                      << "Monthly";
        // 100 shifted left by 30 is 100 × 1024³ bytes, shown as 100GB. The LL suffix matters,
        // because the product does not fit into a 32-bit int.
        QTest::newRow("the plan's traffic") << std::optional<qint64>(100LL << 30) << "onetime_price"
                                            << "100GB"
                                            << "One-time";
    }
    void titleAndCycle() {
        QFETCH(std::optional<qint64>, traffic);
        QFETCH(QString, cycle);
        // The plan number is fixed at 3, which is where "Plan #3" in the rows comes from.
        const V2OrderItem order{.planId = 3, .cycle = cycle, .planTransferEnable = traffic};
        QFETCH(QString, title);
        QCOMPARE(orderTitle(order), title);
        QFETCH(QString, cycleLabel);
        // A cycle without a label may give no value; it is read as an empty string here, so the
        // table can use plain text.
        QCOMPARE(orderCycleLabel(cycle).value_or(QString()), cycleLabel);
    }

    // A status outside 0 to 4 is shown as its bare number, as with 7, in the same slate tone that
    // 1 and 4 have.
    void status_data() {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<OrderStatusTone>("tone");
        QTest::newRow("0") << qint64(0) << "Pending payment" << OrderStatusTone::pending;
        QTest::newRow("1") << qint64(1) << "Activating" << OrderStatusTone::slate;
        QTest::newRow("2") << qint64(2) << "Cancelled" << OrderStatusTone::muted;
        QTest::newRow("3") << qint64(3) << "Completed" << OrderStatusTone::completed;
        QTest::newRow("4") << qint64(4) << "Offset" << OrderStatusTone::slate;
        QTest::newRow("7: its number") << qint64(7) << "7" << OrderStatusTone::slate;
    }
    void status() {
        QFETCH(qint64, status);
        QFETCH(QString, label);
        QFETCH(OrderStatusTone, tone);
        // Label and tone are compared as one value, so a right label with a wrong tone fails.
        QCOMPARE(orderStatusText(status), (OrderStatusText{label, tone}));
    }

    void timeInEachLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shown");
        // 2025-01-05 14:03 UTC.
        const qint64 instant = 1736085780;
        QTest::newRow("en") << "en" << instant << "Jan 5, 2025 14:03";
        QTest::newRow("zh_CN") << "zh_CN" << instant << "2025年1月5日 14:03";
        QTest::newRow("zh_TW") << "zh_TW" << instant << "2025年1月5日 14:03";
        // The escape is a narrow no-break space before the letter for "year". It is spelled out
        // because in the source it would look like an ordinary space.
        QTest::newRow("ru") << "ru" << instant << "5 янв. 2025\u202fг. 14:03";
        QTest::newRow("ko") << "ko" << instant << "2025년 1월 5일 14:03";
        QTest::newRow("ja") << "ja" << instant << "2025年1月5日 14:03";
        // Zero and negative seconds count as no time and give a dash in place of a date in 1970 or
        // 1969.
        QTest::newRow("none") << "en" << qint64(0) << "—";
        QTest::newRow("before the epoch's first second") << "ja" << qint64(-5) << "—";
    }
    void timeInEachLanguage() {
        QFETCH(QString, locale);
        QFETCH(qint64, seconds);
        QFETCH(QString, shown);
        // The time zone is passed in, so the expected 14:03 does not depend on the zone of the
        // machine.
        QCOMPARE(orderTimeText(seconds, locale, "UTC"), shown);
    }
};

// A core application without a GUI is enough, as only texts are computed.
QTEST_GUILESS_MAIN(TestOrderTexts)
#include "tst_order_texts.moc"

// What the plan cards and the checkout write about a plan: prices and their suffixes, months and daily
// averages, traffic and features; the periods on sale, their months, labels and traffic lines; the cost
// breakdown; and where the page puts its plans.

#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "ui/plans/plan_periods.h"
#include "ui/plans/plan_prices.h"
#include "ui/plans/plans_layout.h"

#include <QTest>

using namespace nelmo;

namespace {

using Price = std::optional<qint64>;

// An unset price and a price of 0 are different values, and the tests use both. Designated
// initialisers must name the fields in this order; those left out stay unset.
struct Prices {
    Price month, quarter, halfYear, year, twoYears, threeYears, onetime;
};

// The default id shows up in traffic(): a plan without traffic is named by its id, so 7 becomes
// "#7".
V2PlanData planOf(Prices prices, qint64 id = 7, std::optional<qint64> traffic = std::nullopt) {
    V2PlanData plan;
    plan.id = id;
    plan.transferEnable = traffic;
    plan.monthPrice = prices.month;
    plan.quarterPrice = prices.quarter;
    plan.halfYearPrice = prices.halfYear;
    plan.yearPrice = prices.year;
    plan.twoYearPrice = prices.twoYears;
    plan.threeYearPrice = prices.threeYears;
    plan.onetimePrice = prices.onetime;
    return plan;
}

V2PlanData describedPlan(const QString& content) {
    V2PlanData plan = planOf({.month = 100});
    plan.content = content;
    return plan;
}

// 64-bit from the start, because 100 * kGiB is far beyond a 32-bit int. What the plans show as GB
// is counted in these units of 2^30 bytes.
constexpr qint64 kGiB = qint64(1) << 30;

// Hands out whichever localisation is loaded. It is English because initTestCase() runs before the
// data and test functions.
const AppLocalizations& english() {
    return AppLocalizations::current();
}

} // namespace

// Lets QTest keep these types in its data columns, which go through the meta-type system. The
// macro belongs outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(V2PlanData)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestPlanTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void moneyTexts_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("dollars and cents") << qint64(1999) << "$19.99";
        // Both parts are filled in: 5 cents need a zero for the dollars and a padded 05.
        QTest::newRow("cents only") << qint64(5) << "$0.05";
        QTest::newRow("no separators") << qint64(123456789) << "$1234567.89";
        QTest::newRow("zero") << qint64(0) << "$0.00";
    }
    void moneyTexts() {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(moneyText(cents), text);
    }

    void cardPrices_data() {
        QTest::addColumn<V2PlanData>("plan");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("daily");
        // The price is spread over the days of its period: 2970 over 90 days is 33 cents.
        QTest::newRow("quarterly") << planOf({.quarter = 2970}) << "$29.70"
                                   << "/qtr" << QString::fromUtf8(" × 3") << "Just $0.33/day on average";
        // 9999 over 365 days is 27.39, so 27. Twelve months of 30 days would give 27.78 and so 28.
        QTest::newRow("yearly") << planOf({.year = 9999}) << "$99.99"
                                << "/yr" << QString::fromUtf8(" × 12") << "Just $0.27/day on average";
        // With several prices one is chosen for the card, and the month goes ahead of the year.
        QTest::newRow("monthly before yearly") << planOf({.month = 1000, .year = 9000}) << "$10.00"
                                               << "/mo" << QString() << "Just $0.33/day on average";
        // 375 / 30 = 12.5 cents, a tie, which goes up to 13.
        QTest::newRow("a tie rounds up") << planOf({.month = 375}) << "$3.75"
                                         << "/mo" << QString() << "Just $0.13/day on average";
        // 315 / 30 is exactly 10.5 cents and goes up to 11. As a binary fraction 3.15 is slightly
        // too small, which could turn the tie into 10, so the rounding has to work on exact
        // values.
        QTest::newRow("exact decimal, not binary") << planOf({.month = 315}) << "$3.15"
                                                   << "/mo" << QString() << "Just $0.11/day on average";
        // The choice goes neither by the shortest period nor by the lowest price: two years at
        // 7300 win over a quarter at 900. 7300 over 730 days is 10 cents.
        QTest::newRow("two years before a quarter")
            << planOf({.quarter = 900, .twoYears = 7300}) << "$73.00"
            << "/2yr" << QString::fromUtf8(" × 24") << "Just $0.10/day on average";
        QTest::newRow("half a year") << planOf({.halfYear = 1830}) << "$18.30"
                                     << "/6mo" << QString::fromUtf8(" × 6") << "Just $0.10/day on average";
        // A one-time price covers no stretch of days, so it gets neither a multiplier nor a daily
        // average.
        QTest::newRow("one time only") << planOf({.onetime = 500}) << "$5.00"
                                       << "/once" << QString() << QString();
        // Prices of 0 count like unset ones: this row and the next both read Free, without a
        // suffix.
        QTest::newRow("zero priced") << planOf({.month = 0, .year = 0}) << "Free" << QString() << QString()
                                     << QString();
        QTest::newRow("nothing priced") << planOf({}) << "Free" << QString() << QString() << QString();
    }
    void cardPrices() {
        QFETCH(V2PlanData, plan);
        QFETCH(QString, price);
        QFETCH(QString, suffix);
        QFETCH(QString, multiplier);
        QFETCH(QString, daily);
        const PrimaryPrice primary = primaryPrice(plan, english());
        QCOMPARE(primary.text, price);
        QCOMPARE(primary.suffix, suffix);
        // Empty for a monthly, one-time or free plan, where there is nothing to multiply.
        QCOMPARE(monthsMultiplier(primary.months), multiplier);
        // A missing line and an empty one are treated alike here.
        QCOMPARE(dailyAverageLine(plan, english()).value_or(QString()), daily);
    }

    void suffixesForDisplay_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("shown");
        QTest::newRow("slash") << "/mo"
                               << "/mo";
        // The full-width solidus separates price and period on its own, like the ASCII slash, so
        // nothing is put before it.
        QTest::newRow("full-width solidus") << QString::fromUtf8("／月") << QString::fromUtf8("／月");
        // A suffix that begins with a word needs a gap after the price, here a thin space
        // (U+2009).
        QTest::newRow("a word") << QString::fromUtf8("每月") << QString::fromUtf8("\u2009每月");
        // An empty suffix must stay empty and not become a lone space.
        QTest::newRow("empty") << QString() << QString();
    }
    void suffixesForDisplay() {
        QFETCH(QString, suffix);
        QFETCH(QString, shown);
        QCOMPARE(suffixForDisplay(suffix), shown);
    }

    void traffic_data() {
        QTest::addColumn<V2PlanData>("plan");
        QTest::addColumn<QString>("shown");
        QTest::newRow("100 GiB") << planOf({}, 7, 100 * kGiB) << "100GB";
        QTest::newRow("1.5 GiB") << planOf({}, 7, 3 * kGiB / 2) << "1.5GB";
        QTest::newRow("none") << planOf({}, 7) << "#7";
        // Zero bytes count as no traffic: the id is shown, not "0GB".
        QTest::newRow("below a byte") << planOf({}, 9, 0) << "#9";
    }
    void traffic() {
        QFETCH(V2PlanData, plan);
        QFETCH(QString, shown);
        QCOMPARE(planTrafficOrId(plan), shown);
    }

    void features_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("features");
        // The carriage returns and the empty line between the two features must leave no trace in
        // the list.
        QTest::newRow("bullets and CRLF") << QString::fromUtf8("\u2022 Fast nodes\r\n\r\n- No logs")
                                          << QStringList{"Fast nodes", "No logs"};
        // Several markers in a row are taken off together with the space after them, in ASCII and
        // full-width forms alike.
        QTest::newRow("a run of bullets") << QString::fromUtf8("✓✔ Checked\n＞> Quoted\n* Starred")
                                          << QStringList{"Checked", "Quoted", "Starred"};
        QTest::newRow("blank") << "  \n " << QStringList{};
    }
    void features() {
        QFETCH(QString, content);
        QFETCH(QStringList, features);
        QCOMPARE(planFeatures(describedPlan(content)), features);
    }

    void featuresStopAtFifteen() {
        QStringList lines;
        for (int line = 1; line <= 20; ++line) {
            lines.append(QStringLiteral("Feature %1").arg(line));
        }
        const V2PlanData plan = describedPlan(lines.join(u'\n'));
        // 15 of the 20 lines are kept, from the top and in their order.
        QCOMPARE(planFeatures(plan), lines.mid(0, 15));
        // The last argument asks for the compact form, which holds 4 lines. The wide form shows
        // all 15.
        QCOMPARE(heroPrivileges(plan, english(), true), lines.mid(0, 4));
        QCOMPARE(heroPrivileges(plan, english(), false), lines.mid(0, 15));
    }

    void heroListsFillFromTheFallback_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QStringList>("lines");
        // Read from the loaded text and not spelled out here, so a new wording needs no change in
        // this test. The last row takes the first bullet, so there must be at least one.
        const QStringList fallback = english().plansHeroPrivilegeBullets().split(u'|', Qt::SkipEmptyParts);
        // The wide list is filled up to 5 lines: two features and three bullets. That is a floor
        // and not a limit, since featuresStopAtFifteen() gets 15.
        QTest::newRow("wide") << "One\nTwo" << false << QStringList{"One", "Two"} + fallback.mid(0, 3);
        // Compact fills up to 4 lines, which is also its limit: two features and two bullets.
        QTest::newRow("compact") << "One\nTwo" << true << QStringList{"One", "Two"} + fallback.mid(0, 2);
        // The plan's one feature is the first bullet itself. It must not come twice, so the
        // filling goes on with the second to the fourth bullet.
        QTest::newRow("a feature equal to a fallback") << fallback.at(0) << true << fallback.mid(0, 4);
    }
    void heroListsFillFromTheFallback() {
        QFETCH(QString, content);
        QFETCH(bool, compact);
        QFETCH(QStringList, lines);
        QCOMPARE(heroPrivileges(describedPlan(content), english(), compact), lines);
    }

    void periodsOnSale() {
        // A price of 0 is as good as none: quarter and one-time are left out of the list, and
        // looking the quarter up by its key finds nothing.
        const V2PlanData plan = planOf({.month = 500, .quarter = 0, .year = 5000, .onetime = 0});
        const QList<PlanPeriod> expected{
            {.key = "month_price", .label = "Monthly", .price = 500},
            {.key = "year_price", .label = "Yearly", .price = 5000},
        };
        QCOMPARE(planPeriods(plan, english()), expected);
        QVERIFY(!planPeriodForCycle(plan, english(), QStringLiteral("quarter_price")));
        QCOMPARE(planPeriodForCycle(plan, english(), QStringLiteral("year_price")), expected.at(1));
        // A free plan has no period to sell, so callers must expect an empty list.
        QVERIFY(planPeriods(planOf({.month = 0}), english()).isEmpty());
    }

    void billingMonthsOfKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("months");
        QTest::newRow("quarter") << "quarter_price" << 3;
        QTest::newRow("two years") << "two_year_price" << 24;
        QTest::newRow("three years") << "three_year_price" << 36;
        // A one-time purchase and an unknown key both count as a single month instead of failing.
        QTest::newRow("one time") << "onetime_price" << 1;
        QTest::newRow("unknown") << "weekly" << 1;
    }
    void billingMonthsOfKeys() {
        QFETCH(QString, key);
        QFETCH(int, months);
        QCOMPARE(billingMonths(key), months);
    }

    void cycleLabels_data() {
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("label");
        QTest::newRow("half a year") << "half_year_price"
                                     << "Half-yearly";
        QTest::newRow("one time") << "onetime_price"
                                  << "One-time";
        // An order can carry this key although it is no period on sale, so it needs a label too.
        QTest::newRow("a traffic reset, never its raw key") << "reset_price"
                                                            << "Traffic reset";
        // An unknown or empty key gives no value. The test writes that as a marker, which tells it
        // from a label that is present but empty.
        QTest::newRow("unknown") << "weekly"
                                 << "<none>";
        QTest::newRow("empty") << ""
                               << "<none>";
    }
    void cycleLabels() {
        QFETCH(QString, cycle);
        QFETCH(QString, label);
        QCOMPARE(cycleLabel(english(), cycle).value_or(QStringLiteral("<none>")), label);
    }

    void cycleRows_data() {
        QTest::addColumn<std::optional<qint64>>("price");
        QTest::addColumn<QString>("value");
        QTest::newRow("priced") << std::optional<qint64>(1500) << QString::fromUtf8("Quarterly · $15.00");
        // A zero price is left out like a missing one; no "$0.00" follows the label.
        QTest::newRow("zero") << std::optional<qint64>(0) << "Quarterly";
        QTest::newRow("none") << std::optional<qint64>() << "Quarterly";
    }
    void cycleRows() {
        QFETCH(std::optional<qint64>, price);
        QFETCH(QString, value);
        QCOMPARE(cycleRowValue(QStringLiteral("Quarterly"), price), value);
    }

    void trafficLines_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<qint64>>("bytes");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("note");
        // The allowance is per month, so a purchase of several months gets the note that it
        // renews, with the 12 months of year_price filled in.
        QTest::newRow("yearly") << "year_price" << std::optional(100 * kGiB)
                                << "Monthly data allowance: 100GB"
                                << "This purchase covers 12 months; the allowance above renews each month.";
        QTest::newRow("monthly") << "month_price" << std::optional(100 * kGiB)
                                 << "Monthly data allowance: 100GB" << QString();
        // Traffic bought once does not renew, so the wording changes and there is no note.
        QTest::newRow("one time") << "onetime_price" << std::optional(100 * kGiB)
                                  << "Included data: 100GB (one-time allowance)" << QString();
        // Zero and unset bytes give no lines at all, so the yearly note is dropped as well.
        QTest::newRow("no traffic") << "year_price" << std::optional<qint64>(0) << "<none>" << QString();
        QTest::newRow("none") << "year_price" << std::optional<qint64>() << "<none>" << QString();
    }
    void trafficLines() {
        QFETCH(QString, key);
        QFETCH(std::optional<qint64>, bytes);
        QFETCH(QString, main);
        QFETCH(QString, note);
        const std::optional<TrafficLines> lines = checkoutTrafficLines(english(), key, bytes);
        QCOMPARE(lines ? lines->main : QStringLiteral("<none>"), main);
        QCOMPARE(lines ? lines->note : QString(), note);
    }

    void breakdowns_data() {
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("deduction");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("subtotal");
        QTest::newRow("no balance") << qint64(1000) << qint64(0) << qint64(0) << qint64(1000) << "$10.00";
        // The deduction is the balance held between 0 and the price: 300 of 1000, which leaves
        // 700.
        QTest::newRow("part paid") << qint64(1000) << qint64(300) << qint64(300) << qint64(700) << "$10.00";
        // 5000 is cut to the price of 1000, so the remaining amount stops at 0.
        QTest::newRow("all paid") << qint64(1000) << qint64(5000) << qint64(1000) << qint64(0) << "$10.00";
        // -100 is raised to 0, so a debt is not added to what is due.
        QTest::newRow("a negative balance")
            << qint64(1000) << qint64(-100) << qint64(0) << qint64(1000) << "$10.00";
        // With no price there is nothing to deduct from, and the balance of 500 stays out of it.
        // The subtotal is a dash instead of a zero amount.
        QTest::newRow("no price") << qint64(0) << qint64(500) << qint64(0) << qint64(0)
                                  << QString::fromUtf8("—");
    }
    void breakdowns() {
        QFETCH(qint64, price);
        QFETCH(qint64, balance);
        QFETCH(qint64, deduction);
        QFETCH(qint64, remaining);
        QFETCH(QString, subtotal);
        const PayAmounts amounts = PayAmounts::ofPrice(price, balance);
        QCOMPARE(amounts.deduction, deduction);
        QCOMPARE(amounts.remaining, remaining);
        QCOMPARE(amounts.subtotalText(), subtotal);
    }

    void orderBreakdown() {
        // An order holds what is left to pay and what the balance paid, so the subtotal is their
        // sum, whereas ofPrice() starts from the subtotal. The extra parentheses keep the commas
        // in the braces from splitting the macro's arguments.
        QCOMPARE(PayAmounts::ofOrder(700, 300),
                 (PayAmounts{.subtotal = 1000, .deduction = 300, .remaining = 700}));
        QCOMPARE(PayAmounts::ofOrder(0, 0).subtotalText(), QString::fromUtf8("—"));
    }

    void splits_data() {
        QTest::addColumn<QList<V2PlanData>>("plans");
        QTest::addColumn<bool>("freeHero");
        QTest::addColumn<QList<qint64>>("grid");
        QTest::addColumn<int>("featured");
        // Two kinds of free plan: this one has a zero price and the next has no price. The ids let
        // the test compare the grid as plain numbers.
        const V2PlanData free1 = planOf({.month = 0}, 1);
        const V2PlanData free2 = planOf({}, 2);
        const V2PlanData paid3 = planOf({.month = 100}, 3);
        const V2PlanData paid4 = planOf({.year = 100}, 4);
        const V2PlanData paid5 = planOf({.onetime = 100}, 5);
        // One free plan becomes the hero and the other goes to the grid. -1 means that no grid
        // card is featured.
        QTest::newRow("only free") << QList{free1, free2} << true << QList<qint64>{2} << -1;
        // Without a free plan the first paid one is kept out of the grid, which is therefore empty
        // here.
        QTest::newRow("one paid") << QList{paid3} << false << QList<qint64>{} << -1;
        // The free plan is found although it stands second in the list. A grid of one card
        // features none.
        QTest::newRow("free and one paid") << QList{paid3, free1} << true << QList<qint64>{3} << -1;
        // Behind a free hero the paid plans all go to the grid, and its second card, id 4, is
        // featured.
        QTest::newRow("free and three paid")
            << QList{free1, paid3, paid4, paid5} << true << QList<qint64>{3, 4, 5} << 1;
        // Plan 3 is kept out of the grid, so index 0 is the featured card, again id 4.
        QTest::newRow("three paid") << QList{paid3, paid4, paid5} << false << QList<qint64>{4, 5} << 0;
    }
    void splits() {
        QFETCH(QList<V2PlanData>, plans);
        QFETCH(bool, freeHero);
        QFETCH(QList<qint64>, grid);
        QFETCH(int, featured);
        const PlanSplit split = PlanSplit::of(plans);
        QCOMPARE(split.freePlan.has_value(), freeHero);
        QList<qint64> ids;
        for (const V2PlanData& plan : split.grid()) {
            ids.append(plan.id);
        }
        QCOMPARE(ids, grid);
        QCOMPARE(split.featuredIndex(), featured);
    }

    void grids_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("margin");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("cardWidth");
        // 400 - 2 * 40 = 320 is usable, and two columns with a gap of 14 give (320 - 14) / 2 =
        // 153.
        QTest::newRow("400") << 400.0 << 3 << 40.0 << 2 << 153.0;
        // The last whole width with the narrow margin: 719 - 80 = 639, less two gaps of 14, over
        // three columns.
        QTest::newRow("719") << 719.0 << 3 << 40.0 << 3 << (639.0 - 28) / 3;
        // From 720 on the margin is 72, so one more pixel makes the cards narrower: 576 is usable
        // instead of 639.
        QTest::newRow("720") << 720.0 << 3 << 72.0 << 3 << (576.0 - 28) / 3;
        QTest::newRow("1000") << 1000.0 << 3 << 72.0 << 3 << 276.0;
        // There are no more columns than cards, so a single card takes the whole 1000 - 144 = 856.
        QTest::newRow("one card") << 1000.0 << 1 << 72.0 << 1 << 856.0;
        // The margins alone need 80. The card width stops at 0 instead of going negative, and one
        // column remains.
        QTest::newRow("no room") << 60.0 << 2 << 40.0 << 1 << 0.0;
    }
    void grids() {
        QFETCH(double, width);
        QFETCH(int, count);
        QFETCH(double, margin);
        QFETCH(int, columns);
        QFETCH(double, cardWidth);
        QCOMPARE(PlansGeometry::sideMargin(width), margin);
        const PlanGrid grid = PlansGeometry::grid(PlansGeometry::usableWidth(width), count);
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.cardWidth, cardWidth);
    }

    void staggerWindows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("startMs");
        QTest::addColumn<double>("endMs");
        // The times lie on a run of 700 ms. A full window lasts 315 ms, and the next index starts
        // 105 ms later.
        QTest::newRow("hero") << 0 << 0.0 << 315.0;
        QTest::newRow("first card") << 1 << 105.0 << 420.0;
        QTest::newRow("third card") << 3 << 315.0 << 630.0;
        // 7 * 105 = 735 would start after the run is over. The start is capped at 420 and the
        // window is cut off at 700, so late cards still finish, in 280 ms.
        QTest::newRow("later cards") << 7 << 420.0 << 700.0;
    }
    void staggerWindows() {
        QFETCH(int, index);
        QFETCH(double, startMs);
        QFETCH(double, endMs);
        // staggerProgress() takes the share of the whole run that has passed, hence the division
        // by 700.
        const auto at = [index](double ms) { return PlansGeometry::staggerProgress(index, ms / 700); };
        // Comparing with 0.0 leaves no slack for rounding, so the progress has to be exactly 0
        // where the window opens.
        QCOMPARE(at(startMs), 0.0);
        // One millisecond inside either end the card is on its way, which pins both edges of the
        // window to within 1 ms.
        QVERIFY(at(startMs + 1) > 0);
        QVERIFY(at(endMs - 1) < 1);
        QCOMPARE(at(endMs), 1.0);
        // Ease-out: more than half the way at the window's middle.
        QVERIFY(at((startMs + endMs) / 2) > 0.5);
    }
};

// The functions under test work on plain values, so no window system is needed.
QTEST_GUILESS_MAIN(TestPlanTexts)
#include "tst_plan_texts.moc"

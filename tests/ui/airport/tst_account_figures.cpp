/*
 * Checks what the account pages derive from subscription and traffic data: quota figures, expiry
 * label, plan and avatar wording, the message for a missing plan, and speed. Functions ending in
 * _data fill a table, and the function of the same name runs once per row. The tests share only
 * the time zone and the English texts set at the start, and the expected strings depend on both.
 */
#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "ui/airport/account/account_figures.h"
#include "ui/airport/account/speed_figures.h"

#include <QTest>
#include <limits>

using namespace nelmo;

namespace {

// Splits the used amount so that both directions add up to it exactly, odd values included: 901
// becomes 450 up and 451 down. Halving it twice would lose a byte and move the row just above nine
// tenths onto the limit.
std::optional<SubscriptionInfo> usage(qint64 total, qint64 used, qint64 planId = 1) {
    return SubscriptionInfo{
        .upload = used / 2, .download = used - used / 2, .total = total, .planId = planId};
}

} // namespace

class TestAccountFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Set before a date is formatted: the expiry row expects 01:00, and another zone would
        // shift that hour.
        qputenv("TZ", "UTC");
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
    }

    void traffic_data() {
        QTest::addColumn<std::optional<SubscriptionInfo>>("info");
        QTest::addColumn<bool>("hasQuota");
        QTest::addColumn<bool>("showsUsed");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<bool>("red");
        QTest::newRow("no figures") << std::optional<SubscriptionInfo>() << false << false << 0.0 << qint64(0)
                                    << false;
        // The limit itself does not count as nearly used up: 900 of 1000 stays unmarked, and one
        // unit more turns it red.
        QTest::newRow("exactly nine tenths")
            << usage(1000, 900) << true << true << 0.9 << qint64(100) << false;
        QTest::newRow("above nine tenths") << usage(1000, 901) << true << true << 0.901 << qint64(99) << true;
        // Overuse is clamped on both sides: the ratio stops at 1.0 instead of 1.5, and the
        // remainder at 0 instead of -500.
        QTest::newRow("over the total") << usage(1000, 1500) << true << true << 1.0 << qint64(0) << true;
        // A total of zero means no quota, so there is no ratio to divide for, yet the used amount
        // is still shown.
        QTest::newRow("no total, some used") << usage(0, 5) << false << true << 0.0 << qint64(0) << false;
    }
    void traffic() {
        QFETCH(std::optional<SubscriptionInfo>, info);
        QFETCH(bool, hasQuota);
        QFETCH(bool, showsUsed);
        QFETCH(double, ratio);
        QFETCH(qint64, remaining);
        QFETCH(bool, red);
        const TrafficFigures figures = trafficFiguresOf(info);
        QCOMPARE(figures.hasQuota, hasQuota);
        QCOMPARE(figures.showsUsed(), showsUsed);
        // QCOMPARE allows doubles a tiny relative difference, so the computed quotient need not
        // match the literal bit for bit.
        QCOMPARE(figures.ratio, ratio);
        QCOMPARE(figures.remaining, remaining);
        QCOMPARE(figures.nearlyUsedUp(), red);
    }

    void expiry_data() {
        QTest::addColumn<qint64>("expire");
        QTest::addColumn<std::optional<ExpiryLabel>>("expected");
        // Zero stands for no expiry date; read as a timestamp it would be 1970 and show as
        // expired.
        QTest::newRow("none") << qint64(0) << std::optional<ExpiryLabel>();
        QTest::newRow("a minute past")
            << qint64(1767225600 - 60) << std::optional(ExpiryLabel{.text = "Expired", .expired = true});
        // 1767225600 is 2026-01-01 00:00 UTC, so 3600 seconds later gives the 01:00 in the label.
        QTest::newRow("ahead") << qint64(1767225600 + 3600)
                               << std::optional(
                                      ExpiryLabel{.text = "Expires 2026-01-01 01:00", .expired = false});
        // A panel's way of saying "never": no date, nothing overflows on the way to one.
        QTest::newRow("past the year 9999") << qint64(253402300800) << std::optional<ExpiryLabel>();
        QTest::newRow("largest number") << std::numeric_limits<qint64>::max() << std::optional<ExpiryLabel>();
    }
    void expiry() {
        QFETCH(qint64, expire);
        QFETCH(std::optional<ExpiryLabel>, expected);
        // The present moment is passed in, so the rows hold whatever the machine's clock says.
        QCOMPARE(expiryLabelOf(expire, QDateTime::fromSecsSinceEpoch(1767225600)), expected);
    }

    void accountTexts() {
        QCOMPARE(accountNameOf(std::nullopt), QStringLiteral("Unknown Account"));
        QCOMPARE(planLabelOf(std::nullopt), QStringLiteral("Paid Plan"));
        QCOMPARE(planLabelOf(usage(1, 0, kFreePlanId)), QStringLiteral("Free Account"));
        // The avatar takes the first source that has something: a nonzero user id, then the
        // account name's first letter in upper case, then "U". An id of 0 counts as no id.
        QCOMPARE(avatarLabelOf(V2UserInfo{.id = 42}, QStringLiteral("bob@x.io")), QStringLiteral("42"));
        QCOMPARE(avatarLabelOf(V2UserInfo{.id = 0}, QStringLiteral("bob@x.io")), QStringLiteral("B"));
        QCOMPARE(avatarLabelOf(std::nullopt, QString()), QStringLiteral("U"));
        // Zero days is a real answer with its own wording; only an absent value gives no text.
        QCOMPARE(resetDayTextOf(0), std::optional<QString>(QStringLiteral("Refresh today")));
        QCOMPARE(resetDayTextOf(3), std::optional<QString>(QStringLiteral("Refresh in 3 day(s)")));
        QCOMPARE(resetDayTextOf(std::nullopt), std::nullopt);
    }

    void noVpn_data() {
        QTest::addColumn<std::optional<SubscriptionInfo>>("info");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("badge");
        QTest::newRow("no figures")
            << std::optional<SubscriptionInfo>()
            << "You have no active plan yet. Visit the Plans page to claim a free plan or purchase one."
            << true;
        // The badge does not follow from the text: a used-up free plan withholds the free offer,
        // while plan id 0 in the next row reads as expired and still gets it.
        QTest::newRow("free plan") << usage(1, 1, kFreePlanId)
                                   << "Your free plan has been fully used. Upgrade to a paid plan for more "
                                      "traffic and faster nodes."
                                   << false;
        QTest::newRow("plan from a header")
            << usage(1, 1, 0) << "Your plan has expired. Renew or purchase a new plan to keep using the VPN."
            << true;
    }
    void noVpn() {
        QFETCH(std::optional<SubscriptionInfo>, info);
        QFETCH(QString, description);
        QFETCH(bool, badge);
        QCOMPARE(noVpnDescriptionOf(info), description);
        QCOMPARE(offersFreePlanOf(info), badge);
    }

    void speed() {
        const SpeedFigures idle = speedFiguresOf({});
        // No samples count as zero speed. show() puts number and unit together without a space, so
        // two idle values join to "0B0B".
        QCOMPARE(idle.down.show() + idle.peakUp.show(), QStringLiteral("0B0B"));
        // The last sample is the current speed, while peaks are taken per direction: up peaks at
        // 1024 in the first sample, down at 4096 in the second.
        const SpeedFigures busy =
            speedFiguresOf({Traffic{.up = 1024, .down = 2048}, Traffic{.up = 512, .down = 4096}});
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(busy.down, (TrafficShow{"4", "KB"}));
        QCOMPARE(busy.up, (TrafficShow{"512", "B"}));
        QCOMPARE(busy.peakDown.show(), QStringLiteral("4KB"));
        QCOMPARE(busy.peakUp.show(), QStringLiteral("1KB"));
    }

    void speedSubtitle_data() {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // Two regional indicator symbols that render as one flag; the subtitle must drop them
        // along with the trailing number.
        const QString jp = QStringLiteral("\U0001F1EF\U0001F1F5");
        QTest::newRow("english, running") << jp + " Tokyo 02" << true << "en"
                                          << "Node: Tokyo · Normal";
        // The language argument alone switches to the full-width colon without a space; the words
        // stay English because the loaded texts do.
        QTest::newRow("other language")
            << jp + " Tokyo 02" << true << "zh" << QStringLiteral("Node\uFF1ATokyo · Normal");
        QTest::newRow("bracketed code") << "[jp] Osaka 1" << false << "en"
                                        << "Node: Osaka · Not connected";
        // A name of nothing but blanks is treated as no node chosen.
        QTest::newRow("no node") << " " << false << "en"
                                 << "Node: No Node Selected · Not connected";
    }
    void speedSubtitle() {
        QFETCH(QString, proxy);
        QFETCH(bool, started);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(speedSubtitleOf(proxy, started, language), expected);
    }
};

QTEST_GUILESS_MAIN(TestAccountFigures)
#include "tst_account_figures.moc"

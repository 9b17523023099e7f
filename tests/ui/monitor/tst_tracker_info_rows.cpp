// What a connection or request row and its details show.

#include "l10n/app_localizations.h"
#include "support/virtual_time.h"
#include "ui/monitor/tracker_info_details.h"
#include "ui/monitor/tracker_info_roles.h"

#include <QTest>

using namespace nelmo;

namespace {

// The byte counts are chosen to read well: 1024 is 1KB and 1536 is 1.5KB. An empty process stands
// for a connection whose process is not known.
TrackerInfo sample(int uid, const QString& process) {
    TrackerInfo info{.id = QStringLiteral("1"),
                     .upload = 1024,
                     .download = 1536,
                     .start = DateTime::parse(u"2024-05-01T08:30:00")};
    info.metadata.uid = uid;
    info.metadata.process = process;
    info.metadata.network = QStringLiteral("tcp");
    info.metadata.destinationIP = QStringLiteral("192.0.2.10");
    info.metadata.destinationPort = QStringLiteral("443");
    info.rule = QStringLiteral("MATCH");
    return info;
}

// Gives the value of the first row with this label. The marker for a missing row keeps it apart
// from a row that is present with an empty value.
QString valueOf(const QList<DetailRow>& rows, const QString& label) {
    for (const DetailRow& row : rows) {
        if (row.label == label) {
            return row.value;
        }
    }
    return QStringLiteral("(absent)");
}

} // namespace

class TestTrackerInfoRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The subtitles are compared as English text, so the language
    // must not depend on the machine.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void processPartOfTheRowAndDetails_data() {
        QTest::addColumn<int>("uid");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("detail");
        QTest::newRow("uid and name")
            << 1000 << QStringLiteral("curl") << QStringLiteral("Just now · curl(1000) · 1KB ↑ 1.5KB ↓")
            << QStringLiteral("curl(1000)");
        // A uid of 0 counts as not given, so the name stands without parentheses.
        QTest::newRow("name only") << 0 << QStringLiteral("curl")
                                   << QStringLiteral("Just now · curl · 1KB ↑ 1.5KB ↓")
                                   << QStringLiteral("curl");
        // Without a process its part disappears from the subtitle together with its separator, and
        // the details have no row for it at all.
        QTest::newRow("none") << 0 << QString() << QStringLiteral("Just now · 1KB ↑ 1.5KB ↓")
                              << QStringLiteral("(absent)");
    }
    void processPartOfTheRowAndDetails() {
        QFETCH(int, uid);
        QFETCH(QString, process);
        QFETCH(QString, subtitle);
        QFETCH(QString, detail);
        // Twenty seconds after the sample's start, which still reads as "Just now". The fixed
        // clock keeps the age from depending on the day of the run.
        test::VirtualTime clock(DateTime::parse(u"2024-05-01T08:30:20"));
        const TrackerInfo info = sample(uid, process);
        QCOMPARE(trackerInfoSubtitle(info), subtitle);
        // Labels are compared as keys such as "process", not as translated words.
        QCOMPARE(valueOf(trackerInfoDetails(info), QStringLiteral("process")), detail);
    }

    void detailsListTheGivenFieldsInOrder() {
        // No uid and no process, so the list below has no process row; fields that were not given
        // are left out.
        TrackerInfo info = sample(0, {});
        info.metadata.dnsMode = DnsMode::fakeIp;
        info.metadata.sourceIP = QStringLiteral("10.0.0.2");
        info.rulePayload = QStringLiteral("x");
        const QList<DetailRow> rows = trackerInfoDetails(info);
        QStringList labels;
        for (const DetailRow& row : rows) {
            labels.append(row.label);
        }
        // The order is part of the check, as the details page lists the rows as they come.
        QCOMPARE(labels, (QStringList{"creationTime", "networkType", "rule", "source", "destination",
                                      "upload", "download", "dnsMode", "proxyChains"}));
        QCOMPARE(valueOf(rows, QStringLiteral("dnsMode")), QStringLiteral("fakeIp"));
        QCOMPARE(valueOf(rows, QStringLiteral("source")), QStringLiteral("10.0.0.2"));
        // Address and port are joined by a colon when a port is given; the source above has none
        // and stands alone.
        QCOMPARE(valueOf(rows, QStringLiteral("destination")), QStringLiteral("192.0.2.10:443"));
        QCOMPARE(valueOf(rows, QStringLiteral("rule")), QStringLiteral("MATCH(x)"));
        // The chains come last and keep their row even when empty; they are carried as chips
        // rather than as a value.
        QCOMPARE(rows.last().chips, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTrackerInfoRows)
#include "tst_tracker_info_rows.moc"

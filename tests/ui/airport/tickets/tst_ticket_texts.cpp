// What the ticket screens make of a ticket: its state and tab, priority, title, the time it shows and
// sorts by, and the description's cut at whole characters.

#include "l10n/app_localizations.h"
#include "ui/airport/tickets/ticket_texts.h"

#include <QDateTime>
#include <QTest>

using namespace nelmo;

class TestTicketTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // A status of 1 means closed and outranks the reply status. For an open ticket only a reply
    // status of 1 means awaiting; other values, such as 7, count as replied.
    void stateOfTicket_data() {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<qint64>("replyStatus");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("label");
        QTest::newRow("closed though awaiting")
            << qint64(1) << qint64(1) << int(TicketState::closed) << QStringLiteral("Closed");
        QTest::newRow("closed") << qint64(1) << qint64(0) << int(TicketState::closed)
                                << QStringLiteral("Closed");
        QTest::newRow("answered") << qint64(0) << qint64(0) << int(TicketState::replied)
                                  << QStringLiteral("Replied");
        QTest::newRow("reply status unknown")
            << qint64(0) << qint64(7) << int(TicketState::replied) << QStringLiteral("Replied");
        QTest::newRow("awaiting") << qint64(0) << qint64(1) << int(TicketState::awaiting)
                                  << QStringLiteral("Awaiting reply");
    }
    void stateOfTicket() {
        QFETCH(qint64, status);
        QFETCH(qint64, replyStatus);
        QFETCH(int, state);
        QFETCH(QString, label);
        // Only the two fields that decide the state are set; the rest of the ticket keeps its
        // defaults.
        const V2Ticket ticket{.status = status, .replyStatus = replyStatus};
        QCOMPARE(int(ticketStateOf(ticket)), state);
        QCOMPARE(ticketStateLabel(ticketStateOf(ticket)), label);
    }

    // Levels outside 0 to 2 fall back to normal instead of failing, on both sides of the range: 3
    // and -1 give the same result as 0.
    void levelOfTicket_data() {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << qint64(0) << int(TicketLevel::normal) << QStringLiteral("Normal");
        QTest::newRow("1") << qint64(1) << int(TicketLevel::important) << QStringLiteral("Important");
        QTest::newRow("2") << qint64(2) << int(TicketLevel::urgent) << QStringLiteral("Urgent");
        QTest::newRow("3") << qint64(3) << int(TicketLevel::normal) << QStringLiteral("Normal");
        QTest::newRow("-1") << qint64(-1) << int(TicketLevel::normal) << QStringLiteral("Normal");
    }
    void levelOfTicket() {
        QFETCH(qint64, level);
        QFETCH(int, kind);
        QFETCH(QString, label);
        QCOMPARE(int(ticketLevelOf(level)), kind);
        QCOMPARE(ticketLevelLabel(ticketLevelOf(level)), label);
    }

    // A ticket without a subject is named after its id, so id 42 gives "#42"; a subject replaces
    // that entirely.
    void titleOfTicket() {
        QCOMPARE(ticketTitleOf(V2Ticket{.id = 42}), QStringLiteral("#42"));
        QCOMPARE(ticketTitleOf(V2Ticket{.id = 42, .subject = QStringLiteral("Slow")}),
                 QStringLiteral("Slow"));
    }

    // Zero and negative seconds stand for no time and give a dash. The other rows build their
    // seconds from a local date and time, so the expected text holds in whatever time zone the
    // test runs. Month, day and hour are padded to two digits: 5 January, 9:07 gives "2024-01-05
    // 09:07".
    void timeText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << qint64(0) << QStringLiteral("—");
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("—");
        QTest::newRow("padded") << QDateTime(QDate(2024, 1, 5), QTime(9, 7)).toSecsSinceEpoch()
                                << QStringLiteral("2024-01-05 09:07");
        QTest::newRow("late") << QDateTime(QDate(2025, 12, 31), QTime(23, 59)).toSecsSinceEpoch()
                              << QStringLiteral("2025-12-31 23:59");
    }
    void timeText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ticketTimeText(seconds), text);
    }

    // The last reply's time, else the last change's; newest first.
    void sortedByActivity() {
        // Ticket 1 has no reply and counts with its change at 50. Ticket 2 counts with its reply
        // at 100, although its change at 10 is older than that of ticket 1. Ticket 3 has neither
        // and counts as 0, so the order is 2, 1, 3.
        const QList<V2Ticket> sorted = newestFirst({V2Ticket{.id = 1, .lastReplyAt = 0, .updatedAt = 50},
                                                    V2Ticket{.id = 2, .lastReplyAt = 100, .updatedAt = 10},
                                                    V2Ticket{.id = 3, .lastReplyAt = 0, .updatedAt = 0}});
        QList<qint64> ids;
        for (const V2Ticket& ticket : sorted) {
            ids.append(ticket.id);
        }
        // The extra parentheses keep the preprocessor from taking the commas in the braces as
        // separators of macro arguments.
        QCOMPARE(ids, (QList<qint64>{2, 1, 3}));
        // An activity of 0 runs on into the time text, which shows it as absent.
        QCOMPARE(ticketTimeText(ticketActivityOf(sorted.last())), QStringLiteral("—"));
    }

    // The limit counts code points, not UTF-16 units, so a surrogate pair uses up one place and is
    // kept or dropped whole.
    void capAtCodePoints_data() {
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QString>("kept");
        QTest::newRow("short") << QStringLiteral("abc") << qsizetype(5) << QStringLiteral("abc");
        QTest::newRow("long") << QString(2500, u'x') << qsizetype(2000) << QString(2000, u'x');
        // Three faces are six UTF-16 units; a limit of 2 keeps two faces, which is four units.
        // Cutting at two units would leave a single face.
        QTest::newRow("pairs count once") << face.repeated(3) << qsizetype(2) << face.repeated(2);
        // The two letters use up the limit, so the face goes entirely; no half of its pair may
        // remain.
        QTest::newRow("never split") << (QStringLiteral("ab") + face) << qsizetype(2) << QStringLiteral("ab");
        // A high surrogate without its partner takes one place, the "a" takes the second, and the
        // "b" is cut. The "a" must not be swallowed as if it completed the pair.
        QTest::newRow("lone surrogate counts once") << (QString(QChar(0xD800)) + QStringLiteral("ab"))
                                                    << qsizetype(2) << (QString(QChar(0xD800)) + u'a');
    }
    void capAtCodePoints() {
        QFETCH(QString, text);
        QFETCH(qsizetype, limit);
        QFETCH(QString, kept);
        QCOMPARE(capCodePoints(text, limit), kept);
    }
};

QTEST_GUILESS_MAIN(TestTicketTexts)
#include "tst_ticket_texts.moc"

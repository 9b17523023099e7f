/*
 * Checks how bytes from the core become text: LineSplitter cuts arriving chunks into lines under a
 * size cap, and decodeUtf8Strictly accepts or rejects bytes as UTF-8. Table rows feed their chunks
 * in order to one splitter, gather the lines handed out, and then read the overflow flag and the
 * unfinished rest. Further tests bound the splitter's memory, keep its line order and show that a
 * large line leaves without a copy.
 */
#include "core/service/line_splitter.h"
#include "core/service/strict_utf8.h"
#include "support/peak_memory.h"

#include <QTest>

using namespace nelmo;

class TestCoreLinkFraming : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<qsizetype>("maxLineBytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QList<QByteArray>>("rest");
        QTest::addColumn<bool>("overflowed");
        using L = QList<QByteArray>;
        const qsizetype cap = kMaxCoreLineBytes;
        QTest::newRow("line feed") << L{"a\nb\n"} << cap << L{"a", "b"} << L{} << false;
        QTest::newRow("crlf") << L{"a\r\nb\r\n"} << cap << L{"a", "b"} << L{} << false;
        QTest::newRow("lone cr") << L{"a\rb\r"} << cap << L{"a", "b"} << L{} << false;
        // The LF that opens the second chunk belongs to the CR before it; taken as a line end of
        // its own, it would add an empty line between "a" and "b".
        QTest::newRow("crlf split across chunks") << L{"a\r", "\nb\n"} << cap << L{"a", "b"} << L{} << false;
        QTest::newRow("cr at chunk end then text") << L{"a\r", "b\n"} << cap << L{"a", "b"} << L{} << false;
        QTest::newRow("line across chunks")
            << L{"{\"me", "thod\"}\n"} << cap << L{"{\"method\"}"} << L{} << false;
        QTest::newRow("empty lines kept") << L{"\n\r\n"} << cap << L{"", ""} << L{} << false;
        QTest::newRow("unterminated rest at end") << L{"a\nb"} << cap << L{"a"} << L{"b"} << false;
        QTest::newRow("multi-byte text") << L{"\xc3", "\xa9\n"} << cap << L{"\xc3\xa9"} << L{} << false;
        // The cap counts the bytes of a line without its end: "abcd" and the unfinished "efgh" are
        // four bytes each and fit a cap of 4.
        QTest::newRow("lines at the cap")
            << L{"abcd\nef", "gh"} << qsizetype(4) << L{"abcd"} << L{"efgh"} << false;
        QTest::newRow("terminated line over the cap")
            << L{"ab\nabcde\ncd\n"} << qsizetype(4) << L{"ab"} << L{} << true;
        // Three bytes are held, "de" makes five and passes the cap of 4. From then on nothing
        // comes out, not even "cd", which is a proper line by itself.
        QTest::newRow("unterminated line outgrows the cap across chunks")
            << L{"ab\nabc", "de", "\ncd\n"} << qsizetype(4) << L{"ab"} << L{} << true;
    }
    void splitsLines() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(qsizetype, maxLineBytes);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QList<QByteArray>, rest);
        QFETCH(bool, overflowed);
        LineSplitter splitter(maxLineBytes);
        QList<QByteArray> got;
        for (const QByteArray& chunk : chunks) {
            got += splitter.feed(chunk);
        }
        QCOMPARE(got, lines);
        QCOMPARE(splitter.overflowed(), overflowed);
        QCOMPARE(splitter.pending().toByteArray(), rest.value(0));
        QCOMPARE(splitter.finish(), rest);
    }

    // A core that never ends its line costs little more than the cap, never a second copy of it.
    void endlessLineHoldsLittleMoreThanTheCap() {
        constexpr qsizetype cap = qsizetype(64) * 1024 * 1024;
        const QByteArray piece(64 * 1024, 'x');
        bool overflowed = false;
        const double peak = test::peakGrowthMiB([&] {
            LineSplitter splitter(cap);
            // The condition fed <= cap allows one piece past the cap: 1024 pieces of 64 KiB fill
            // 64 MiB, and the 1025th must set the overflow flag.
            for (qsizetype fed = 0; fed <= cap && !splitter.overflowed(); fed += piece.size()) {
                splitter.feed(piece);
            }
            overflowed = splitter.overflowed();
        });
        QVERIFY(overflowed);
        // The limit is 80 MiB; the 64 MiB line held twice would need 128.
        QVERIFY2(peak <= 1.25 * 64, qPrintable(QStringLiteral("peak +%1 MiB").arg(peak)));
    }

    void manyLinesKeepTheirOrder() {
        // Compaction of the consumed front must not lose or reorder anything.
        LineSplitter splitter;
        QList<QByteArray> got;
        for (int i = 0; i < 2000; ++i) {
            const QByteArray line = QByteArray::number(i) + '\n';
            // The line end comes with the second feed, so no line is complete in one chunk: 1234
            // arrives as "1" and then "234" with its line end.
            got += splitter.feed(line.left(1));
            got += splitter.feed(line.mid(1));
        }
        QCOMPARE(got.size(), 2000);
        QCOMPARE(got.first(), QByteArray("0"));
        QCOMPARE(got.last(), QByteArray("1999"));
        QCOMPARE(got.at(1234), QByteArray("1234"));
    }

    // A reply of megabytes is not copied once more on its way out: a line that takes up most of what is
    // buffered leaves as the buffer itself, and what followed it stays behind.
    void lineFillingTheBufferIsHandedOver() {
        LineSplitter splitter;
        QByteArray chunk = QByteArray(100'000, 'x') + "\nrest";
        // A moved QByteArray keeps its storage, so an equal address below proves that the line was
        // not copied.
        const char* const bytes = chunk.constData();
        const QList<QByteArray> lines = splitter.feed(std::move(chunk));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), 100'000);
        QCOMPARE(lines.first().constData(), bytes);
        QCOMPARE(splitter.finish(), QList<QByteArray>{"rest"});
    }

    void strictUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("ab") << true;
        QTest::newRow("two-byte") << QByteArray("\xc3\xa9") << true;
        QTest::newRow("invalid byte") << QByteArray("\xff\xfe") << false;
        QTest::newRow("cut-off sequence") << QByteArray("a\xe2\x82") << false;
        // C0 AF spells "/" in two bytes though one is enough; UTF-8 forbids such longer forms.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    }
    void strictUtf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(decodeUtf8Strictly(bytes).has_value(), valid);
    }
};

QTEST_GUILESS_MAIN(TestCoreLinkFraming)
#include "tst_core_link_framing.moc"

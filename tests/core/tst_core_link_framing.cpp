#include "core/service/line_splitter.h"
#include "core/service/strict_utf8.h"

#include <QTest>

using namespace nelmo;

class TestCoreLinkFraming : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QList<QByteArray>>("rest");
        using L = QList<QByteArray>;
        QTest::newRow("line feed") << L{"a\nb\n"} << L{"a", "b"} << L{};
        QTest::newRow("crlf") << L{"a\r\nb\r\n"} << L{"a", "b"} << L{};
        QTest::newRow("lone cr") << L{"a\rb\r"} << L{"a", "b"} << L{};
        QTest::newRow("crlf split across chunks") << L{"a\r", "\nb\n"} << L{"a", "b"} << L{};
        QTest::newRow("cr at chunk end then text") << L{"a\r", "b\n"} << L{"a", "b"} << L{};
        QTest::newRow("line across chunks") << L{"{\"me", "thod\"}\n"} << L{"{\"method\"}"} << L{};
        QTest::newRow("empty lines kept") << L{"\n\r\n"} << L{"", ""} << L{};
        QTest::newRow("unterminated rest at end") << L{"a\nb"} << L{"a"} << L{"b"};
        QTest::newRow("multi-byte text") << L{"\xc3", "\xa9\n"} << L{"\xc3\xa9"} << L{};
    }
    void splitsLines() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QList<QByteArray>, rest);
        LineSplitter splitter;
        QList<QByteArray> got;
        for (const QByteArray& chunk : chunks) {
            got += splitter.feed(chunk);
        }
        QCOMPARE(got, lines);
        QCOMPARE(splitter.finish(), rest);
    }

    void manyLinesKeepTheirOrder() {
        // Compaction of the consumed front must not lose or reorder anything.
        LineSplitter splitter;
        QList<QByteArray> got;
        for (int i = 0; i < 2000; ++i) {
            const QByteArray line = QByteArray::number(i) + '\n';
            got += splitter.feed(line.left(1));
            got += splitter.feed(line.mid(1));
        }
        QCOMPARE(got.size(), 2000);
        QCOMPARE(got.first(), QByteArray("0"));
        QCOMPARE(got.last(), QByteArray("1999"));
        QCOMPARE(got.at(1234), QByteArray("1234"));
    }

    void strictUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("ab") << true;
        QTest::newRow("two-byte") << QByteArray("\xc3\xa9") << true;
        QTest::newRow("invalid byte") << QByteArray("\xff\xfe") << false;
        QTest::newRow("cut-off sequence") << QByteArray("a\xe2\x82") << false;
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

// A line of the core parsed while its bytes arrive: the same value as the whole line gives, whatever the
// cuts; nothing for a line that is not one JSON value, so that it is read again as a whole.

#include "core/service/incremental_line_parser.h"
#include "support/json_quotes.h"

#include <QTest>

using namespace nelmo;
using nelmo::test::q;

namespace {

// The line followed `cut` bytes at a time, then completed: its value as JSON text, or "none".
QByteArray followedInPieces(IncrementalLineParser& parser, const QByteArray& line, qsizetype cut) {
    for (qsizetype known = cut; known < line.size(); known += cut) {
        parser.follow(QByteArrayView(line).first(known));
    }
    const std::optional<json::value> value = parser.complete(line);
    return value ? serializeJson(*value) : QByteArray("none");
}

QByteArray nestedArrays(std::size_t depth) {
    return QByteArray(qsizetype(depth), '[') + QByteArray(qsizetype(depth), ']');
}

} // namespace

class TestIncrementalLineParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesWhateverTheCuts_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("value");
        const QByteArray reply =
            q("{'method':'getProxies','data':{'proxies':{'é 日本':{'type':'Vmess'}}},'id':'g#1'}");
        QTest::newRow("reply") << reply << reply;
        QTest::newRow("ASCII white space around") << " \t" + reply + " " << reply;
        QTest::newRow("Unicode white space around") << reply + "\xc2\xa0" << QByteArray("none");
        QTest::newRow("not UTF-8") << q("{'data':'\xff'}") << QByteArray("none");
        QTest::newRow("cut off") << q("{'method':'message','data':") << QByteArray("none");
        QTest::newRow("two values") << QByteArray("1 2") << QByteArray("none");
        QTest::newRow("blank") << QByteArray(" ") << QByteArray("none");
        QTest::newRow("nested as deep as allowed")
            << nestedArrays(kMaxJsonDepth) << nestedArrays(kMaxJsonDepth);
        QTest::newRow("nested deeper") << nestedArrays(kMaxJsonDepth + 1) << QByteArray("none");
    }
    void parsesWhateverTheCuts() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, value);
        for (const qsizetype cut : {qsizetype(1), qsizetype(7), line.size()}) {
            IncrementalLineParser parser;
            QCOMPARE(followedInPieces(parser, line, cut), value);
        }
    }

    // A line that failed, or was taken, leaves nothing behind for the next one; neither does a large line
    // after which the parser is made anew.
    void eachLineStartsAfresh() {
        IncrementalLineParser parser;
        QCOMPARE(followedInPieces(parser, q("{'a':"), 2), QByteArray("none"));
        QCOMPARE(followedInPieces(parser, q("{'b':2}"), 3), q("{'b':2}"));
        QCOMPARE(followedInPieces(parser, QByteArray("[3]"), 1), QByteArray("[3]"));
        const QByteArray large = '"' + QByteArray(IncrementalLineParser::kKeptWorkingSpaceBytes, 'y') + '"';
        QCOMPARE(followedInPieces(parser, large, 4096), large);
        QCOMPARE(followedInPieces(parser, q("{'c':"), 2), QByteArray("none"));
        QCOMPARE(followedInPieces(parser, q("{'d':[5]}"), 2), q("{'d':[5]}"));
    }

    // Past the bound a line is no longer followed: it gives nothing, even when it would parse.
    void aRunawayLineIsLetGo() {
        IncrementalLineParser parser;
        const QByteArray line = '"' + QByteArray(IncrementalLineParser::kMaxFollowedBytes, 'x') + '"';
        parser.follow(QByteArrayView(line).first(line.size() - 1));
        QVERIFY(!parser.complete(line));
        QCOMPARE(followedInPieces(parser, QByteArray("[4]"), 1), QByteArray("[4]"));
    }
};

QTEST_GUILESS_MAIN(TestIncrementalLineParser)
#include "tst_incremental_line_parser.moc"

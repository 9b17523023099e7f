// The core's lines read off the main thread: each line trimmed, checked, parsed and read as bytes, and a
// stream of chunks read in order.

#include "core/service/reply_reader.h"
#include "support/json_quotes.h"

#include <QTest>
#include <algorithm>
#include <iterator>

using namespace nelmo;
using nelmo::test::q;

namespace {

// "reply <id>: <data>", "unreadable <id or ->: <reason>", or "" for nothing.
QString outcomeText(const std::optional<ReadLine>& outcome) {
    // Nothing read gives an empty text, which the blank row compares with.
    if (!outcome) {
        return {};
    }
    // get_if gives null when the line was unreadable, so the std::get below runs only for that
    // other alternative and can't throw.
    if (const auto* result = std::get_if<ActionResult>(&*outcome)) {
        return QStringLiteral("reply %1: %2")
            .arg(result->id.value_or(QStringLiteral("-")), serializeJsonText(result->data));
    }
    const auto& unreadable = std::get<UnreadableLine>(*outcome);
    return QStringLiteral("unreadable %1: %2")
        .arg(unreadable.id.value_or(QStringLiteral("-")), unreadable.reason);
}

} // namespace

// Tests single lines through readCoreLine and chunked input through ReplyReader. Both one-line and
// stream results pass through outcomeText, so a reply, its id and its data are compared as one
// text.
class TestReplyReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsOneLine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("reply") << q("{'method':'getMemory','data':'1','id':'getMemory#1'}")
                               << QStringLiteral("reply getMemory#1: \"1\"");
        // An empty id is still an id: the outcome has nothing between "reply" and the colon, where
        // a missing one would show a dash.
        QTest::newRow("pushed event") << q("{'method':'message','data':{'type':'loaded','data':'p'},'id':''}")
                                      << QString::fromUtf8(q("reply : {'type':'loaded','data':'p'}"));
        // The bytes after the brace are U+00A0 and U+3000 in UTF-8. Trimming ASCII white space
        // alone would leave them behind the object.
        QTest::newRow("white space around, Unicode's included")
            << QByteArray(" \t{\"method\":\"getMemory\",\"data\":2,\"id\":\"m\"}\xc2\xa0\xe3\x80\x80")
            << QStringLiteral("reply m: 2");
        QTest::newRow("blank") << QByteArray(" \t\xc2\xa0") << QString();
        // The byte 0xff never occurs in UTF-8. The line is refused for it, yet its id is still
        // found and named in the outcome.
        QTest::newRow("not UTF-8, naming its request")
            << QByteArray("{\"method\":\"getMemory\",\"id\":\"getMemory#2\",\"data\":\"\xff\"}")
            << QStringLiteral("unreadable getMemory#2: the line is not valid UTF-8");
        QTest::newRow("not UTF-8, naming nothing")
            << QByteArray("\xff\xfe") << QStringLiteral("unreadable -: the line is not valid UTF-8");
        // The JSON ends where a value should begin, but the id was complete before that and names
        // the failed request.
        QTest::newRow("cut off") << q("{'method':'message','id':'m#1','data':")
                                 << QStringLiteral("unreadable m#1: Invalid JSON: incomplete JSON");
        QTest::newRow("unknown result code")
            << q("{'method':'message','id':'m#2','code':7}")
            << QStringLiteral("unreadable m#2: no reply of a known method and result code");
    }
    void readsOneLine() {
        QFETCH(QByteArray, line);
        QFETCH(QString, outcome);
        QCOMPARE(outcomeText(readCoreLine(line)), outcome);
    }

    void readsAStreamInOrder() {
        ReplyReader reader;
        QStringList got;
        const auto collect = [&](std::vector<ReadLine> lines) {
            for (ReadLine& line : lines) {
                got.append(outcomeText(std::move(line)));
            }
        };
        // The first line's end is split: \r closes this chunk and \n opens the next one. The
        // second \n then makes an empty line, which must add nothing to the list.
        collect(reader.read(q("{'method':'message','data':1,'id':'a'}\r")));
        collect(reader.read(q("\n\n{'method':'mess")));
        // The head of this chunk completes the word "message" begun in the chunk before, so the
        // reader has to keep an unfinished line between calls.
        collect(reader.read(q("age','data':2,'id':'b'}\n{'method':'message','data':3,'id':'c'}")));
        // The line with id c has no line end yet, so it is held back and only a and b have come
        // out.
        QCOMPARE(got, (QStringList{QStringLiteral("reply a: 1"), QStringLiteral("reply b: 2")}));
        // The end of the stream closes the last line, so c is read although no newline followed
        // it.
        collect(reader.finish());
        QCOMPARE(got.size(), 3);
        QCOMPARE(got.last(), QStringLiteral("reply c: 3"));
        QVERIFY(!reader.overflowed());
    }

    // The proxies report is parsed into storage of its own, which its data keeps on the way out of the
    // reader; every other line into the shared heap.
    void theProxiesReportHasStorageOfItsOwn_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ownStorage");
        QTest::newRow("proxies report")
            << q("{'method':'getProxies','data':{'proxies':{},'all':[]},'id':'g#1'}\n") << true;
        QTest::newRow("other reply") << q("{'method':'getConfig','data':{'rule':[]},'id':'c#1'}\n") << false;
        QTest::newRow("pushed event") << q("{'method':'message','data':{'type':'log'},'id':''}\n") << false;
    }
    void theProxiesReportHasStorageOfItsOwn() {
        QFETCH(QByteArray, line);
        QFETCH(bool, ownStorage);
        // Cuts of one byte, seven bytes and the whole line make sure the choice of storage does
        // not depend on the method's name arriving in one chunk.
        for (const qsizetype cut : {qsizetype(1), qsizetype(7), line.size()}) {
            ReplyReader reader;
            std::vector<ReadLine> read;
            for (qsizetype at = 0; at < line.size(); at += cut) {
                // mid() stops at the end of the line, so the last piece may be shorter than cut.
                std::ranges::move(reader.read(line.mid(at, cut)), std::back_inserter(read));
            }
            QCOMPARE(read.size(), std::size_t(1));
            // A reference into read, which has to outlive it. By now the value has been moved out
            // of the reader, so a storage lost in the move would show here.
            const json::value& data = std::get<ActionResult>(read.front()).data;
            QVERIFY(data.is_object());
            // is_shared() tells whether the value's storage pointer shares ownership of its memory
            // resource: true for a report with its own storage, false for the rest.
            QCOMPARE(data.storage().is_shared(), ownStorage);
        }
    }
};

QTEST_GUILESS_MAIN(TestReplyReader)
#include "tst_reply_reader.moc"

// The id of a reply line read without parsing the line whole.

#include "common/json.h"
#include "core/service/reply_id.h"

#include <QTest>

using namespace nelmo;

namespace {

// Gives depth opening brackets and then as many closing ones: a depth of 3 makes [[[]]].
QByteArray arraysNested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class TestReplyId : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTopLevelId_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<QString>>("id");
        // Both are declared as optionals because a row's value must have exactly the type of its
        // column.
        const std::optional<QString> none;
        const std::optional<QString> x = QStringLiteral("x");
        QTest::newRow("whole reply") << QByteArray(R"({"method":"getMemory","data":"1","id":"x","code":0})")
                                     << x;
        // The value of data never closes, so the id has to be given without the line being
        // complete.
        QTest::newRow("cut off after the id")
            << QByteArray(R"({"method":"getConfig","id":"x","data":{"a":)") << x;
        // The nesting is four times kMaxJsonDepth and stands before the id, so a reader that
        // stopped at that depth would not reach it.
        QTest::newRow("id behind data deeper than any parser")
            << QByteArray(R"( { "data" : )" + arraysNested(int(kMaxJsonDepth) * 4) + R"( , "id" : "x" })")
            << x;
        // Plain literals where the text holds an escaped or unpaired quote: moc misreads such raw ones.
        QTest::newRow("brackets and quotes inside texts")
            << QByteArray("{\"data\":\"]}\\\"{[\",\"list\":[\"]\",{\"k\":\"}\"}],\"id\":\"x\"}") << x;
        QTest::newRow("bare words") << QByteArray(R"({"code":-1,"ok":true,"none":null,"id":"x"})") << x;
        QTest::newRow("escapes decoded") << QByteArray(R"({"\u0069d":"\u0078"})") << x;
        QTest::newRow("later id wins") << QByteArray(R"({"id":"first","id":"x"})") << x;
        QTest::newRow("nested id is not the line's") << QByteArray(R"({"data":{"id":"inner"}})") << none;
        QTest::newRow("id that is no text") << QByteArray(R"({"id":7})") << none;
        // Without the closing quote the id could be the start of a longer one, so none is expected
        // and not x.
        QTest::newRow("cut off inside the id") << QByteArray("{\"method\":\"getConfig\",\"id\":\"x") << none;
        QTest::newRow("not an object") << QByteArray(R"(["id","x"])") << none;
        QTest::newRow("empty") << QByteArray() << none;
    }
    void readsTopLevelId() {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(replyIdOf(line), id);
    }
};

QTEST_GUILESS_MAIN(TestReplyId)
#include "tst_reply_id.moc"

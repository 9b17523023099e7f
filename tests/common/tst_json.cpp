// Parsing JSON: how deep a text may nest, and that a value at that depth survives every walk of it.

#include "common/json.h"
#include "common/value_codec.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

using namespace nelmo;

namespace {

// {"a":{"a":...1...}} with `depth` objects.
std::string objectsNested(std::size_t depth) {
    std::string text;
    for (std::size_t level = 0; level < depth; ++level) {
        text += R"({"a":)";
    }
    return text + "1" + std::string(depth, '}');
}

} // namespace

class TestJson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void depthIsBounded_data() {
        QTest::addColumn<qsizetype>("depth");
        QTest::addColumn<bool>("parses");
        QTest::newRow("deeper than the parser's own default") << qsizetype(33) << true;
        QTest::newRow("beyond the bound") << qsizetype(kMaxJsonDepth + 1) << false;
    }
    void depthIsBounded() {
        QFETCH(qsizetype, depth);
        QFETCH(bool, parses);
        const std::string text = objectsNested(std::size_t(depth));
        if (parses) {
            QVERIFY(parseJson(text).is_object());
        } else {
            QVERIFY_THROWS_EXCEPTION(JsonError, parseJson(text));
        }
    }

    void deepestValueFitsAWorkerStack() {
        // Half the 2 MiB a worker thread gets at the least; the walks are at their heaviest in a Debug
        // build, and objects cost more per level than arrays.
        constexpr uint stackBytes = 1024 * 1024;
        QString failure = QStringLiteral("not run");
        const std::unique_ptr<QThread> thread(QThread::create([&failure] {
            try {
                const json::value value = parseJson(objectsNested(kMaxJsonDepth));
                const json::value copy = value;
                QString text;
                writeJsonText(text, copy);
                const QByteArray serialized = serializeJson(copy);
                failure = copy == value && hashJson(copy) == hashJson(value) && text.size() > 0 &&
                                  serialized.size() > 0
                              ? QString()
                              : QStringLiteral("the walks disagree");
            } catch (const JsonError& error) {
                failure = QString::fromUtf8(error.what());
            }
        }));
        thread->setStackSize(stackBytes);
        thread->start();
        QVERIFY(thread->wait(QDeadlineTimer(30'000)));
        QCOMPARE(failure, QString());
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"

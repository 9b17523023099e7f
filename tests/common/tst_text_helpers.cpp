#include "common/background_task.h"
#include "common/iterable_ext.h"
#include "common/json_task.h"
#include "common/keyboard_key.h"
#include "common/ordered_collections.h"
#include "common/string_ext.h"
#include "common/versions.h"
#include "support/wait.h"

#include <QHash>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

using namespace nelmo;

namespace {

template <class T>
QList<T> collect(QCoro::Generator<T> generator) {
    QList<T> out;
    for (auto&& element : generator) {
        out.append(element);
    }
    return out;
}

} // namespace

class TestTextHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing part counts 0") << "1.2"
                                               << "1.2.0" << 0;
        QTest::newRow("build numbers as integers") << "1.2.3+4"
                                                   << "1.2.3+10" << -1;
        QTest::newRow("major wins over build") << "2.0.0"
                                               << "1.9.9+99" << 1;
        QTest::newRow("minor as integer") << "1.10.0"
                                          << "1.9.0" << 1;
        QTest::newRow("no build counts 0") << "1.0.0"
                                           << "1.0.0+0" << 0;
    }
    void compareVersions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(nelmo::compareVersions(a, b), expected);
        QCOMPARE(nelmo::compareVersions(b, a), -expected);
    }

    void compareVersionsRejectsText() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, nelmo::compareVersions(QStringLiteral("1.x"), "1.0"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 nelmo::compareVersions(QStringLiteral("1.0+b"), "1.0"));
    }

    void keyLabels_data() {
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("label");
        QTest::newRow("A") << 0x70004 << "A";
        QTest::newRow("Z") << 0x7001D << "Z";
        QTest::newRow("1") << 0x7001E << "1";
        QTest::newRow("0") << 0x70027 << "0";
        QTest::newRow("F12") << 0x70045 << "F12";
        QTest::newRow("backslash") << 0x70031 << "\\";
        QTest::newRow("quote") << 0x70034 << "\"";
        QTest::newRow("arrow up") << 0x70052 << "↑";
        QTest::newRow("left meta") << 0x700E3 << "WIN";
        QTest::newRow("right alt") << 0x700E6 << "ALT";
        QTest::newRow("fn") << fnKeyUsage << "FN";
        QTest::newRow("F13") << 0x70068 << "Unknown";
        QTest::newRow("insert") << 0x70049 << "Unknown";
        QTest::newRow("keypad 1") << 0x70059 << "Unknown";
    }
    void keyLabels() {
        QFETCH(int, usage);
        QFETCH(QString, label);
        QCOMPARE(keyLabel(usage), label);
    }

    void stringTests() {
        QVERIFY(!isUrl(QStringLiteral("HTTP://x")));
        QVERIFY(isUrl(QStringLiteral("ftp://x")));
        QVERIFY(!isUrl(QStringLiteral(" https://x")));
        QVERIFY(isSvg(QStringLiteral("a.svg")));
        QVERIFY(!isSvg(QStringLiteral("a.SVG")));
        QCOMPARE(toMd5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(toMd5(QStringLiteral("中")), QStringLiteral("aed1dfbc31703955e64806b799b67645"));
    }

    void base64_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QByteArray>>("expected");
        QTest::newRow("data uri") << "data:image/png;base64,aGk=" << std::optional<QByteArray>("hi");
        QTest::newRow("ends after marker") << "data:image/png;base64," << std::optional<QByteArray>();
        QTest::newRow("no marker") << "aGk=" << std::optional<QByteArray>();
        QTest::newRow("invalid") << "base64,a*Gk" << std::optional<QByteArray>();
    }
    void base64() {
        QFETCH(QString, text);
        QFETCH(std::optional<QByteArray>, expected);
        QCOMPARE(getBase64(text), expected);
    }

    void takeFirstValid() {
        QCOMPARE(nelmo::takeFirstValid(QStringLiteral("  "),
                                       {std::nullopt, QStringLiteral(" "), QStringLiteral(" a ")}),
                 QStringLiteral("a"));
        QCOMPARE(nelmo::takeFirstValid(QStringLiteral("  "), {}), QString());
        QCOMPARE(nelmo::takeFirstValid(QStringLiteral(" own "), {QStringLiteral("b")}),
                 QStringLiteral("own"));
    }

    void sequences() {
        const QList<int> seven{0, 1, 2, 3, 4, 5, 6};
        QCOMPARE(collect(chunks(seven, 3)), (QList<QList<int>>{{0, 1, 2}, {3, 4, 5}, {6}}));
        QCOMPARE(collect(chunks(QList<int>{}, 3)), QList<QList<int>>{});
        const std::function<int(qsizetype)> filler = [](qsizetype i) { return int(-i); };
        QCOMPARE(collect(fill(QList<int>{7, 8}, 4, filler)), (QList<int>{7, 8, -2, -3}));
        QCOMPARE(collect(fill(seven, 2, filler)), (QList<int>{0, 1}));
        QCOMPARE(collect(separated(QList<int>{1, 2, 3}, 0)), (QList<int>{1, 0, 2, 0, 3}));
        QCOMPARE(collect(separated(QList<int>{}, 0)), QList<int>{});
        QList<int> many(250);
        const auto batches = batch(many);
        QCOMPARE(batches.size(), 3);
        QCOMPARE(batches[2].size(), 50);
        QVERIFY(batch(QList<int>{}).isEmpty());
        QCOMPARE(safeLast(QList<int>{}, 9), 9);
        QCOMPARE(safeLast(seven, 9), 6);
    }

    void setsAndMaps() {
        OrderedSet<QString> set{QStringLiteral("a")};
        addOrRemove(set, QStringLiteral("a"));
        addOrRemove(set, QStringLiteral("b"));
        QCOMPARE(set.values(), QList<QString>{QStringLiteral("b")});
        QHash<QString, std::optional<int>> cache{{QStringLiteral("none"), std::nullopt}};
        int made = 0;
        const auto make = [&] { return std::optional(++made); };
        QCOMPARE(updateCacheValue(cache, QStringLiteral("none"), make), std::optional(1));
        QCOMPARE(updateCacheValue(cache, QStringLiteral("none"), make), std::optional(1));
        QCOMPARE(updateCacheValue(cache, QStringLiteral("new"), make), std::optional(2));
    }

    void findInterval_data() {
        QTest::addColumn<QList<double>>("list");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        const QList<double> offsets{0, 100, 250};
        QTest::newRow("inside") << offsets << 120.0 << 1;
        QTest::newRow("at a start") << offsets << 100.0 << 1;
        QTest::newRow("before") << offsets << -5.0 << -1;
        QTest::newRow("past the end") << offsets << 300.0 << 2;
        QTest::newRow("first interval") << offsets << 0.0 << 0;
        QTest::newRow("one element at it") << QList<double>{5} << 5.0 << 0;
        QTest::newRow("one element below") << QList<double>{5} << 4.0 << -1;
        QTest::newRow("empty") << QList<double>{} << 1.0 << -1;
    }
    void findInterval() {
        QFETCH(QList<double>, list);
        QFETCH(double, x);
        QFETCH(int, expected);
        QCOMPARE(nelmo::findInterval(list, x), expected);
    }

    // Short texts decode at once; long ones in a worker, so the task is still running on return. The
    // shared pool is held busy meanwhile: a worker could otherwise finish before the caller looks.
    void commonToJsonThreshold_data() {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("below") << backgroundDecodeThreshold - 1 << true;
        QTest::newRow("at the threshold") << backgroundDecodeThreshold << false;
    }
    void commonToJsonThreshold() {
        QFETCH(qsizetype, length);
        QFETCH(bool, atOnce);
        const QString text = u'"' + QString(length - 2, u'x') + u'"';
        QThreadPool& pool = backgroundPool();
        const int threads = pool.maxThreadCount();
        pool.setMaxThreadCount(1);
        QSemaphore release;
        pool.start([&release] { release.acquire(); });
        auto task = commonToJSON<QString>(text);
        const bool ready = task.isReady();
        release.release();
        pool.waitForDone();
        pool.setMaxThreadCount(threads);
        QCOMPARE(ready, atOnce);
        QCOMPARE(test::await(std::move(task)).size(), length - 2);
    }

    void commonToJsonFailures() {
        QVERIFY_THROWS_EXCEPTION(JsonError, test::await(commonToJSON(QStringLiteral("{"))));
        QVERIFY_THROWS_EXCEPTION(JsonError, test::await(commonToJSON<int>(QStringLiteral("\"x\""))));
        const QString longInvalid = QStringLiteral("[") + QString(backgroundDecodeThreshold, u' ');
        QVERIFY_THROWS_EXCEPTION(JsonError, test::await(commonToJSON(longInvalid)));
    }
};

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"

/*
 * Checks the generator of order keys, strings that sort between two neighbours so that an item can
 * be placed without renaming the others. A key is an integer part, whose first letter fixes its
 * length, and an optional fraction in the digits 0-9, A-Z, a-z. The tables give exact results and
 * error messages, the sequences feed each result back in as a bound, and the random test builds a
 * long list and checks its order.
 */
#include "common/indexing.h"

#include <QRandomGenerator>
#include <QTest>

using namespace nelmo;
using indexing::generateKeyBetween;

using OptionalKey = std::optional<QString>;

namespace {

// A null pointer stands for an open side, where the new key has no neighbour.
OptionalKey key(const char* text) {
    return text ? OptionalKey(QString::fromLatin1(text)) : std::nullopt;
}

// The head z calls for 26 digits, and with all of them at z no larger integer part exists.
const QString largest = QString(27, u'z');

} // namespace

class TestIndexing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data() {
        QTest::addColumn<OptionalKey>("a");
        QTest::addColumn<OptionalKey>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first key") << key(nullptr) << key(nullptr) << QStringLiteral("a0");
        QTest::newRow("append a0") << key("a0") << key(nullptr) << QStringLiteral("a1");
        QTest::newRow("append a1") << key("a1") << key(nullptr) << QStringLiteral("a2");
        // z is the last digit, so adding one carries into the head: a has one digit, b has two,
        // and az is followed by b00.
        QTest::newRow("carry over the head") << key("az") << key(nullptr) << QStringLiteral("b00");
        QTest::newRow("minus one to zero") << key("Zz") << key(nullptr) << QStringLiteral("a0");
        QTest::newRow("prepend a0") << key(nullptr) << key("a0") << QStringLiteral("Zz");
        QTest::newRow("prepend Zz") << key(nullptr) << key("Zz") << QStringLiteral("Zy");
        // The bare integer a0 already sorts below a0V, so no fraction is needed.
        QTest::newRow("before a fraction") << key(nullptr) << key("a0V") << QStringLiteral("a0");
        // No integer lies between a0 and a1, so a fraction is added: halfway between 0 and 62 is
        // 31, the digit V.
        QTest::newRow("between a0 a1") << key("a0") << key("a1") << QStringLiteral("a0V");
        QTest::newRow("between a0 a0V") << key("a0") << key("a0V") << QStringLiteral("a0G");
        // V is 31 and the open upper end counts as 62; the middle, 46.5, rounds up to 47, the
        // digit l.
        QTest::newRow("between a0V a1") << key("a0V") << key("a1") << QStringLiteral("a0l");
        QTest::newRow("adjacent digits") << key("a0V") << key("a0W") << QStringLiteral("a0VV");
        // 0 and 1 are adjacent digits and a00 would end in zero, so the 0 is kept and a middle
        // digit follows it.
        QTest::newRow("adjacent zero one") << key("a0") << key("a01") << QStringLiteral("a00V");
        // The next integer is preferred to a fraction whenever it stays below the upper bound.
        QTest::newRow("increment below b") << key("a0") << key("b00") << QStringLiteral("a1");
        // The integer after Zz is a0, which is the upper bound itself, so the result has to be a
        // fraction of Zz.
        QTest::newRow("across zero") << key("Zz") << key("a0") << QStringLiteral("ZzV");
        QTest::newRow("largest integer") << OptionalKey(largest) << key(nullptr) << largest + u'V';
        QTest::newRow("below the smallest integer") << key(nullptr) << key("A000000000000000000000000001")
                                                    << QStringLiteral("A000000000000000000000000000V");
        QTest::newRow("decrement over the head") << key(nullptr) << key("b00") << QStringLiteral("az");
        // Below a the lengths run the other way: Y has two digits and X has three, so the step
        // below Y00 is Xzzz.
        QTest::newRow("decrement Y") << key(nullptr) << key("Y00") << QStringLiteral("Xzzz");
    }
    void workedExamples() {
        QFETCH(OptionalKey, a);
        QFETCH(OptionalKey, b);
        QFETCH(QString, expected);
        const QString result = generateKeyBetween(a, b);
        QCOMPARE(result, expected);
        // QString compares by code unit, which agrees with the digit order 0-9, A-Z, a-z. An open
        // side sets no condition.
        QVERIFY(!a || *a < result);
        QVERIFY(!b || result < *b);
    }

    void errors_data() {
        QTest::addColumn<OptionalKey>("a");
        QTest::addColumn<OptionalKey>("b");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << key("a0") << key("a0")
                               << QStringLiteral("Second order key must be greater than the first: a0, a0");
        QTest::newRow("reversed") << key("a1") << key("a0")
                                  << QStringLiteral(
                                         "Second order key must be greater than the first: a1, a0");
        // A fraction may not end in zero, since no key would fit between a0 and a00.
        QTest::newRow("trailing zero")
            << key("a00") << key(nullptr) << QStringLiteral("Invalid order key: a00");
        // The head b needs two digits, and b0 has one.
        QTest::newRow("too short") << key(nullptr) << key("b0") << QStringLiteral("Invalid order key: b0");
        QTest::newRow("bad head") << key("+1") << key(nullptr) << QStringLiteral("Invalid order key head: +");
        // Nothing could be placed before this key, so it is refused as a bound unless a fraction
        // follows.
        QTest::newRow("bare smallest integer")
            << key("A00000000000000000000000000") << key(nullptr)
            << QStringLiteral("Invalid order key: A00000000000000000000000000");
    }
    void errors() {
        QFETCH(OptionalKey, a);
        QFETCH(OptionalKey, b);
        QFETCH(QString, message);
        try {
            generateKeyBetween(a, b);
            QFAIL("expected an error");
        } catch (const std::invalid_argument& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    void sequences_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("append") << QStringLiteral("append") << QStringList{"a0", "a1", "a2", "a3", "a4"};
        QTest::newRow("prepend") << QStringLiteral("prepend") << QStringList{"a0", "Zz", "Zy", "Zx", "Zw"};
        // The gap above a0 halves with rounding up: 31, 16, 8, 4, 2, 1. Then no digit is left
        // between 0 and 1 and the key grows longer.
        QTest::newRow("just above a0")
            << QStringLiteral("above") << QStringList{"a0V", "a0G", "a08", "a04", "a02", "a01", "a00V"};
        QTest::newRow("just below a1")
            << QStringLiteral("below") << QStringList{"a0V", "a0l", "a0t", "a0x", "a0z", "a0zV"};
    }
    void sequences() {
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        QStringList keys;
        // Left empty for append and prepend, whose first key is then a0; the other two modes start
        // from the far end of the gap they narrow.
        OptionalKey last;
        if (mode == u"above") {
            last = QStringLiteral("a1");
        } else if (mode == u"below") {
            last = QStringLiteral("a0");
        }
        for (qsizetype i = 0; i < expected.size(); ++i) {
            if (mode == u"append") {
                last = generateKeyBetween(last, std::nullopt);
            } else if (mode == u"prepend") {
                last = generateKeyBetween(std::nullopt, last);
            } else if (mode == u"above") {
                last = generateKeyBetween(QStringLiteral("a0"), last);
            } else {
                last = generateKeyBetween(last, QStringLiteral("a1"));
            }
            keys.append(*last);
        }
        QCOMPARE(keys, expected);
    }

    // Random insertions anywhere in a growing list: every new key falls strictly between its neighbours.
    void randomInsertionsStaySorted() {
        // A fixed seed repeats the same insertions on every run, so a failure can be reproduced.
        QRandomGenerator random(4);
        QStringList keys;
        for (int step = 0; step < 10000; ++step) {
            // The bound is exclusive, so adding one lets the position equal the size, which
            // inserts at the end and also covers the empty list.
            const auto position = random.bounded(int(keys.size()) + 1);
            const OptionalKey below = position > 0 ? OptionalKey(keys[position - 1]) : std::nullopt;
            const OptionalKey above = position < keys.size() ? OptionalKey(keys[position]) : std::nullopt;
            keys.insert(position, generateKeyBetween(below, above));
        }
        // Strict order between neighbours implies order over the whole list and rules out
        // duplicates.
        for (qsizetype i = 1; i < keys.size(); ++i) {
            QVERIFY2(keys[i - 1] < keys[i], qPrintable(keys[i - 1] + u' ' + keys[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestIndexing)
#include "tst_indexing.moc"

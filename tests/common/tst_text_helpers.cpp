/*
 * Checks the small text functions: version comparison, key labels, URL and SVG tests, MD5, base64
 * extraction and the choice of the first usable text. The tables in the _data slots feed the slots
 * of the same name, one run per row. The remaining slots check a few fixed inputs directly.
 */
#include "common/keyboard_key.h"
#include "common/string_ext.h"
#include "common/versions.h"

#include <QTest>

using namespace nelmo;

class TestTextHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing part counts 0") << "1.2"
                                               << "1.2.0" << 0;
        // As text "10" would sort before "4"; as integers 4 is less than 10, hence -1.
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
        // The namespace must be spelled out: inside the class the plain name finds this slot,
        // which hides the function.
        QCOMPARE(nelmo::compareVersions(a, b), expected);
        // Swapping the arguments must flip the sign, so each row also covers the opposite order.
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
        // Usages are 0x70000 plus the USB HID keyboard code. Letters run from 0x04, so Z is 0x04 +
        // 25 = 0x1D; the digits run from 1 at 0x1E to 0 at 0x27.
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
        // F13 does not follow F12 in the HID table (0x68 against 0x45), and keys without a label
        // of their own give "Unknown".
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
        // The scheme is matched in lower case and at the very start; a leading space is not
        // trimmed away.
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
        // Nothing after the marker means no value, not an empty array.
        QTest::newRow("ends after marker") << "data:image/png;base64," << std::optional<QByteArray>();
        QTest::newRow("no marker") << "aGk=" << std::optional<QByteArray>();
        // One character outside the alphabet rejects the whole text, whereas Qt's default decoding
        // would skip it.
        QTest::newRow("invalid") << "base64,a*Gk" << std::optional<QByteArray>();
    }
    void base64() {
        QFETCH(QString, text);
        QFETCH(std::optional<QByteArray>, expected);
        QCOMPARE(getBase64(text), expected);
    }

    void takeFirstValid() {
        // The own value comes first, then the candidates in order. Missing and blank ones are
        // passed over, and the winner comes back trimmed.
        QCOMPARE(nelmo::takeFirstValid(QStringLiteral("  "),
                                       {std::nullopt, QStringLiteral(" "), QStringLiteral(" a ")}),
                 QStringLiteral("a"));
        QCOMPARE(nelmo::takeFirstValid(QStringLiteral("  "), {}), QString());
        QCOMPARE(nelmo::takeFirstValid(QStringLiteral(" own "), {QStringLiteral("b")}),
                 QStringLiteral("own"));
    }
};

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"

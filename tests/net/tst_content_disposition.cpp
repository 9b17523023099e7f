/*
 * Feeds header values to getFileNameForDisposition and checks the file name it extracts. The first
 * table holds values that are accepted, including those that yield no name; the second holds
 * malformed ones, which must raise DispositionError instead of passing as "no name".
 */
#include "net/content_disposition.h"

#include <QTest>

using namespace nelmo;

class TestContentDisposition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileName_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<std::optional<QString>>("expected");
        // Gives each cell the column's exact type, since QTest requires streamed data to match the
        // type declared by addColumn. Decoding as UTF-8 keeps 中 intact.
        const auto some = [](const char* text) { return std::optional<QString>(QString::fromUtf8(text)); };
        QTest::newRow("no header") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("plain") << some("attachment; filename=a.yaml") << some("a.yaml");
        // A semicolon inside quotes belongs to the name, so the value can't simply be split at
        // each ';'.
        QTest::newRow("quoted with ';' inside")
            << some("attachment; filename=\"a; b.yaml\"") << some("a; b.yaml");
        // The percent-encoded bytes E4 B8 AD are one UTF-8 character, 中. The filename* form wins
        // although the plain one comes first.
        QTest::newRow("extended wins")
            << some("attachment; filename=a.yaml; filename*=UTF-8''%E4%B8%AD.yaml") << some("中.yaml");
        QTest::newRow("names in any case")
            << some("attachment; FileName*=utf-8''x%20y.yaml") << some("x y.yaml");
        // With "en" between the two apostrophes the extended form is not matched, and the plain
        // name is used even though it comes later.
        QTest::newRow("language tag: extended finds nothing")
            << some("attachment; filename*=UTF-8'en'b.yaml; filename=a.yaml") << some("a.yaml");
        QTest::newRow("no file name") << some("inline") << std::optional<QString>();
        QTest::newRow("bare parameter") << some("attachment; x; filename=a.yaml") << some("a.yaml");
    }
    void fileName() {
        QFETCH(std::optional<QString>, value);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(utils::getFileNameForDisposition(value), expected);
    }

    void malformedValueFails_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("unterminated quote") << QStringLiteral("attachment; filename=\"a.yaml");
        // %E4 is complete, but %B is followed by '.', which is not a hex digit.
        QTest::newRow("broken percent") << QStringLiteral("attachment; filename*=UTF-8''%E4%B.yaml");
        QTest::newRow("percent at end") << QStringLiteral("attachment; filename*=UTF-8''a%");
        // %FF is well-formed percent-encoding, yet the decoded byte 0xFF is not valid UTF-8, so
        // the failure comes one step later.
        QTest::newRow("not UTF-8") << QStringLiteral("attachment; filename*=UTF-8''%FF.yaml");
    }
    void malformedValueFails() {
        QFETCH(QString, value);
        QVERIFY_THROWS_EXCEPTION(utils::DispositionError, utils::getFileNameForDisposition(value));
    }
};

QTEST_GUILESS_MAIN(TestContentDisposition)
#include "tst_content_disposition.moc"

/*
 * Checks how splitEmoji() cuts a text into spans of plain text and emoji, in reading order. Each
 * emoji becomes a span of its own, however many code points it is built from, while neighbouring
 * plain characters share one.
 */
#include "ui/kit/text/emoji_spans.h"

#include <QTest>

using namespace nelmo;

Q_DECLARE_METATYPE(QList<TextSpan>)

class TestEmojiSpans : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<TextSpan>>("spans");
        const auto emoji = [](const char* utf8) { return TextSpan{QString::fromUtf8(utf8), true}; };
        const auto plain = [](const char* utf8) { return TextSpan{QString::fromUtf8(utf8), false}; };
        QTest::newRow("flag between texts")
            << QString::fromUtf8("abc🇯🇵def") << QList{plain("abc"), emoji("🇯🇵"), plain("def")};
        QTest::newRow("no emoji") << "Tokyo 02" << QList{plain("Tokyo 02")};
        QTest::newRow("empty") << "" << QList<TextSpan>{};
        // Four regional indicators in a row pair up from the left, and each pair is one flag.
        QTest::newRow("two flags in a row") << QString::fromUtf8("🇺🇸🇯🇵") << QList{emoji("🇺🇸"), emoji("🇯🇵")};
        QTest::newRow("lone regional indicator")
            << QString::fromUtf8("🇯 x") << QList{emoji("🇯"), plain(" x")};
        // The third indicator finds no partner. It still counts as an emoji, but in a span of its
        // own.
        QTest::newRow("odd regional indicator after a flag")
            << QString::fromUtf8("🇺🇸🇯") << QList{emoji("🇺🇸"), emoji("🇯")};
        // Three people held together by two zero width joiners: cutting at a joiner would draw
        // them apart.
        QTest::newRow("joined family is one") << QString::fromUtf8("a👨‍👩‍👧b")
                                              << QList{plain("a"), emoji("👨‍👩‍👧"), plain("b")};
        QTest::newRow("skin tone and variation selector")
            << QString::fromUtf8("👍🏽 ❤️!")
            << QList{emoji("👍🏽"), plain(" "), emoji("❤️"), plain("!")};
        // The 1 is an emoji only through the variation selector and the keycap mark behind it; the
        // 1 of "10" has neither.
        QTest::newRow("keycap, digits stay text")
            << QString::fromUtf8("1️⃣ 10") << QList{emoji("1️⃣"), plain(" 10")};
        // A black flag followed by invisible tag characters, which must stay in its span up to the
        // closing tag.
        QTest::newRow("flag of a region (tag sequence)")
            << QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿 SCT")
            << QList{emoji("🏴󠁧󠁢󠁳󠁣󠁴󠁿"), plain(" SCT")};
    }
    void spans() {
        QFETCH(QString, text);
        QFETCH(QList<TextSpan>, spans);
        const QList<TextSpan> found = splitEmoji(text);
        // A failed comparison leaves the test here, so the loop cannot read past the end of a
        // shorter result.
        QCOMPARE(found.size(), spans.size());
        for (qsizetype i = 0; i < spans.size(); ++i) {
            QCOMPARE(found[i].text, spans[i].text);
            QCOMPARE(found[i].emoji, spans[i].emoji);
        }
    }
};

QTEST_GUILESS_MAIN(TestEmojiSpans)
#include "tst_emoji_spans.moc"

// Emoji the editor's font lacks: which sequences of a line they are, and that the highlighter lays them
// out in the editor's font alone and draws them in no colour, so that the text area never shapes them
// with the colour emoji font.

#include "ui/editor/code_highlighter.h"
#include "ui/editor/fallback_emoji.h"
#include "ui/kit/kit_fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace nelmo;

Q_DECLARE_METATYPE(QList<EmojiRange>)

namespace {

QFont monoFont() {
    return QFont(KitFonts::monoFamily());
}

} // namespace

class FallbackEmojiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sequencesTheFontLacks_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<EmojiRange>>("found");
        QTest::newRow("flags in a proxy name") << QString::fromUtf8("- {name: \"🇯🇵 日本 JP-1\", via: \"🇺🇸\"}")
                                               << QList<EmojiRange>{{10, 4}, {31, 4}};
        QTest::newRow("plain text") << QStringLiteral("  - DOMAIN-SUFFIX,example.com,Proxy")
                                    << QList<EmojiRange>{};
        // Signs the monospace font draws itself stay text.
        QTest::newRow("copyright sign") << QString::fromUtf8("# © 2026") << QList<EmojiRange>{};
        QTest::newRow("keycap") << QString::fromUtf8("a 1️⃣") << QList<EmojiRange>{{2, 3}};
        QTest::newRow("joined sequence")
            << QString::fromUtf8("👨‍👩‍👧!") << QList<EmojiRange>{{0, 8}};
    }
    void sequencesTheFontLacks() {
        QFETCH(QString, line);
        QFETCH(QList<EmojiRange>, found);
        FallbackEmoji emoji(monoFont());
        QCOMPARE(emoji.in(line), found);
    }

    void theHighlighterHidesThemTwoCharactersWide_data() {
        QTest::addColumn<QString>("emoji");
        QTest::newRow("flag") << QString::fromUtf8("🇯🇵");
        QTest::newRow("one character") << QString::fromUtf8("🚀");
        QTest::newRow("joined sequence") << QString::fromUtf8("👨‍👩‍👧");
    }
    void theHighlighterHidesThemTwoCharactersWide() {
        QFETCH(QString, emoji);
        QTextDocument document;
        // A document reports its changes, which the highlighter colours, only once it has a layout.
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        document.setDefaultFont(monoFont());
        auto* highlighter = new CodeHighlighter(Language::yaml, &document);
        highlighter->setDocument(&document);
        const int start = 7;
        const int end = start + int(emoji.size());
        document.setPlainText(QStringLiteral("name: \"") + emoji + QStringLiteral(" Tokyo\""));
        const QTextBlock block = document.firstBlock();
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        // Every character of the sequence is laid out in the editor's font alone and drawn in no colour.
        for (const QTextLayout::FormatRange& range : formats) {
            if (range.start < end && range.start + range.length > start) {
                QVERIFY(range.start >= start && range.start + range.length <= end);
                QVERIFY(range.format.fontStyleStrategy() & QFont::NoFontMerging);
                QCOMPARE(range.format.foreground().color().alpha(), 0);
            }
        }
        layout->documentSize();
        const QTextLine line = block.layout()->lineAt(0);
        const qreal twoCharacters = 2 * QFontMetricsF(monoFont()).horizontalAdvance(QLatin1Char('0'));
        QVERIFY2(qAbs(line.cursorToX(end) - line.cursorToX(start) - twoCharacters) < 0.5,
                 qPrintable(QString::number(line.cursorToX(end) - line.cursorToX(start))));
        // The string after it keeps its colour.
        const auto rest =
            std::find_if(formats.cbegin(), formats.cend(),
                         [end](const QTextLayout::FormatRange& range) { return range.start == end; });
        QVERIFY(rest != formats.cend());
        QCOMPARE(rest->format.foreground().color().alpha(), 255);
    }
};

QTEST_MAIN(FallbackEmojiTest)
#include "tst_fallback_emoji.moc"

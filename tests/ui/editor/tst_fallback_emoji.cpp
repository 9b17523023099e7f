// Emoji the editor's font lacks: which sequences of a line they are, and that the highlighter lays them
// out in the editor's font alone and draws them in no colour, so that the text area never shapes them
// with the colour emoji font.

#include "ui/editor/code_highlighter.h"
#include "ui/editor/fallback_emoji.h"
#include "ui/kit/kit_fonts.h"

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

    void theHighlighterHidesThemFromTheEmojiFont() {
        QTextDocument document;
        // A document reports its changes, which the highlighter colours, only once it has a layout.
        document.documentLayout();
        document.setDefaultFont(monoFont());
        auto* highlighter = new CodeHighlighter(Language::yaml, &document);
        highlighter->setDocument(&document);
        const QString line = QString::fromUtf8("name: \"🇯🇵 Tokyo\"");
        document.setPlainText(line);
        const QList<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
        const auto flag =
            std::find_if(formats.cbegin(), formats.cend(),
                         [](const QTextLayout::FormatRange& range) { return range.start == 7; });
        QVERIFY(flag != formats.cend());
        QCOMPARE(flag->length, 4);
        QVERIFY(flag->format.fontStyleStrategy() & QFont::NoFontMerging);
        QCOMPARE(flag->format.foreground().color().alpha(), 0);
        // The rest of the string keeps its colour.
        const auto rest =
            std::find_if(formats.cbegin(), formats.cend(),
                         [](const QTextLayout::FormatRange& range) { return range.start == 11; });
        QVERIFY(rest == formats.cend() || rest->format.foreground().color().alpha() == 255);
    }
};

QTEST_MAIN(FallbackEmojiTest)
#include "tst_fallback_emoji.moc"

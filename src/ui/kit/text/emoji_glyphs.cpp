#include "ui/kit/text/emoji_glyphs.h"

#include "common/shared_memo.h"
#include "ui/kit/kit_fonts.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace nelmo {

namespace {

// Emoji met in names are few; a text made of many unusual ones still leaves the memory bounded.
constexpr qsizetype kMaxEntries = 4096;

// The emoji font at the size and weight of the text's font.
QFont emojiFontOf(const QFont& font) {
    QFont emoji = font;
    emoji.setFamilies({KitFonts::emojiFamily()});
    return emoji;
}

// The sequence in the emoji font, laid out as one line.
std::unique_ptr<QTextLayout> emojiLine(const QString& emoji, const QFont& emojiFont) {
    auto layout = std::make_unique<QTextLayout>(emoji, emojiFont);
    layOutOneLine(*layout);
    return layout;
}

} // namespace

EmojiMetrics EmojiGlyphs::metrics(const QString& emoji, const QFont& font) {
    static SharedMemo<QString, EmojiMetrics> made(kMaxEntries);
    return made.valueOf(emoji + QChar(0) + font.key(), [&] {
        const QFont emojiFont = emojiFontOf(font);
        // Its width as it takes it after text of the font, as in a name.
        QTextLayout after(QStringLiteral(" ") + emoji, font);
        QTextLayout::FormatRange range;
        range.start = 1;
        range.length = int(emoji.size());
        range.format.setFont(emojiFont);
        after.setFormats({range});
        layOutOneLine(after);
        const QTextLine context = after.lineAt(0);
        const auto aloneLayout = emojiLine(emoji, emojiFont);
        const QTextLine alone = aloneLayout->lineAt(0);
        return EmojiMetrics{context.cursorToX(range.start + range.length) - context.cursorToX(range.start),
                            alone.ascent(), alone.descent()};
    });
}

QImage EmojiGlyphs::image(const QString& emoji, const QFont& font, const QColor& color, double scale) {
    static SharedMemo<QString, QImage> made(kMaxEntries);
    const QString key = emoji + QChar(0) + font.key() + QChar(0) + QString::number(color.rgba()) + QChar(0) +
                        QString::number(scale);
    return made.valueOf(key, [&] {
        const auto alone = emojiLine(emoji, emojiFontOf(font));
        const QTextLine line = alone->lineAt(0);
        QImage drawn(int(std::ceil(line.naturalTextWidth() * scale)),
                     int(std::ceil((line.ascent() + line.descent()) * scale)),
                     QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::transparent);
        if (!drawn.isNull()) {
            QPainter painter(&drawn);
            painter.setPen(color);
            alone->draw(&painter, QPointF(0, 0));
        }
        return drawn;
    });
}

void layOutOneLine(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(kUnboundedLineWidth);
    layout.endLayout();
}

} // namespace nelmo

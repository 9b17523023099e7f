#include "ui/kit/text/emoji_glyphs.h"

#include "ui/kit/kit_fonts.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace nelmo {

namespace {

// Emoji met in names are few; a text made of many unusual ones still leaves the memory bounded.
constexpr qsizetype kMaxEntries = 4096;

// Layouts measure on the interface thread; painted items draw on the render thread.
QMutex& cacheLock() {
    static QMutex lock;
    return lock;
}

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

template <class Value>
void remember(QHash<QString, Value>& cache, const QString& key, const Value& value) {
    if (cache.size() >= kMaxEntries) {
        cache.clear();
    }
    cache.insert(key, value);
}

} // namespace

EmojiMetrics EmojiGlyphs::metrics(const QString& emoji, const QFont& font) {
    static QHash<QString, EmojiMetrics> cache;
    const QString key = emoji + QChar(0) + font.key();
    {
        const QMutexLocker locked(&cacheLock());
        if (const auto found = cache.constFind(key); found != cache.cend()) {
            return *found;
        }
    }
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
    const EmojiMetrics measured{context.cursorToX(range.start + range.length) -
                                    context.cursorToX(range.start),
                                alone.ascent(), alone.descent()};
    const QMutexLocker locked(&cacheLock());
    remember(cache, key, measured);
    return measured;
}

QImage EmojiGlyphs::image(const QString& emoji, const QFont& font, const QColor& color, double scale) {
    static QHash<QString, QImage> cache;
    const QString key = emoji + QChar(0) + font.key() + QChar(0) + QString::number(color.rgba()) + QChar(0) +
                        QString::number(scale);
    {
        const QMutexLocker locked(&cacheLock());
        if (const auto found = cache.constFind(key); found != cache.cend()) {
            return *found;
        }
    }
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
    const QMutexLocker locked(&cacheLock());
    remember(cache, key, drawn);
    return drawn;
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

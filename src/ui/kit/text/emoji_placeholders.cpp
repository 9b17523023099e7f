/*
 * Replaces each emoji sequence of a text with a single placeholder character and keeps a list of
 * what was replaced and where. The constructor builds both; layout uses the list to widen and hide
 * the placeholders, and original uses it to put the emoji back. Offsets passed in or kept count in
 * the replaced text, not in the text first given.
 */
#include "ui/kit/text/emoji_placeholders.h"

#include "ui/kit/text/emoji_spans.h"

#include <QHash>
#include <algorithm>

namespace nelmo {

namespace {

// A text may hold this character itself; a placeholder is told apart by its entry in m_emoji, not
// by its value.
constexpr QChar kPlaceholder(0x4E00);

// The text's font without falling back to others: the placeholder's glyph (or the font's box for a
// missing one) keeps the line's ascent and descent those of the text.
QFont placeholderFont(const QFont& font) {
    QFont own = font;
    own.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return own;
}

// The placeholder's own width in the font, which its letter spacing widens to the emoji's.
double placeholderAdvance(const QFont& font) {
    // Kept per thread, so the lookup needs no lock.
    thread_local QHash<QString, double> measured;
    const QString key = font.key();
    if (const auto found = measured.constFind(key); found != measured.cend()) {
        return *found;
    }
    QTextLayout layout(QString(kPlaceholder), font);
    layOutOneLine(layout);
    return *measured.insert(key, layout.lineAt(0).naturalTextWidth());
}

} // namespace

EmojiPlaceholders::EmojiPlaceholders(const QString& text, const QFont& font)
    : m_font(font) {
    const QList<TextSpan> spans = splitEmoji(text);
    if (std::none_of(spans.cbegin(), spans.cend(), [](const TextSpan& span) { return span.emoji; })) {
        m_text = text;
        return;
    }
    m_text.reserve(text.size());
    for (const TextSpan& span : spans) {
        if (span.emoji) {
            // The size before the append is the placeholder's index. For "A", a flag of 4 UTF-16
            // units and "B", 6 units become 3 and the flag is kept at position 1.
            m_emoji.append({m_text.size(), span.text, EmojiGlyphs::metrics(span.text, font)});
            m_text.append(kPlaceholder);
        } else {
            m_text.append(span.text);
        }
    }
}

std::unique_ptr<QTextLayout> EmojiPlaceholders::layout(qsizetype start, qsizetype end,
                                                       const QString& suffix) const {
    auto layout = std::make_unique<QTextLayout>(m_text.mid(start, end - start) + suffix, m_font);
    // Keeps its shaped glyphs once laid out: otherwise drawing it shapes the text again.
    layout->setCacheEnabled(true);
    const QList<PlacedEmoji> placed = emojiBetween(start, end);
    if (placed.isEmpty()) {
        return layout;
    }
    const QFont own = placeholderFont(m_font);
    const double ownAdvance = placeholderAdvance(own);
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(placed.size());
    for (const PlacedEmoji& emoji : placed) {
        QFont widened = own;
        // Letter spacing adds to the glyph's advance: an emoji 20 wide over a placeholder of 16
        // gets 4, and an emoji narrower than the placeholder gets a negative value.
        widened.setLetterSpacing(QFont::AbsoluteSpacing, emoji.metrics.advance - ownAdvance);
        QTextLayout::FormatRange range;
        range.start = int(emoji.position);
        range.length = 1;
        range.format.setFont(widened);
        range.format.setForeground(QColor(Qt::transparent));
        formats.append(range);
    }
    layout->setFormats(formats);
    return layout;
}

QList<PlacedEmoji> EmojiPlaceholders::emojiBetween(qsizetype start, qsizetype end) const {
    QList<PlacedEmoji> placed;
    for (const PlacedEmoji& emoji : m_emoji) {
        if (emoji.position >= start && emoji.position < end) {
            placed.append({emoji.position - start, emoji.emoji, emoji.metrics});
        }
    }
    return placed;
}

QString EmojiPlaceholders::original(qsizetype start, qsizetype end) const {
    QString given;
    qsizetype position = start;
    for (const PlacedEmoji& emoji : emojiBetween(start, end)) {
        // emojiBetween counts from start while position counts from the beginning of m_text, hence
        // the added start.
        given += QStringView(m_text).mid(position, start + emoji.position - position);
        given += emoji.emoji;
        position = start + emoji.position + 1;
    }
    given += QStringView(m_text).mid(position, end - position);
    return given;
}

} // namespace nelmo

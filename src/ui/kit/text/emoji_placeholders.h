#pragma once

// A text as its layout shapes it: each emoji sequence stands as one placeholder character made as wide
// as the emoji and drawn invisibly, so that shaping never reaches the emoji font (see emoji_glyphs.h);
// the emoji are drawn as images at the placeholders. The placeholder is an ideograph, which lines break
// around as they do around emoji, taken from the text's own font alone so that it leaves the line's
// height to the text.

#include "ui/kit/text/emoji_glyphs.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <memory>

namespace nelmo {

struct PlacedEmoji {
    // Where its placeholder stands in the layout's text.
    qsizetype position = 0;
    QString emoji;
    EmojiMetrics metrics;
};

class EmojiPlaceholders {
public:
    EmojiPlaceholders() = default;
    EmojiPlaceholders(const QString& text, const QFont& font);

    // The text with its placeholders.
    const QString& text() const { return m_text; }
    const QList<PlacedEmoji>& emoji() const { return m_emoji; }
    const QFont& font() const { return m_font; }

    // A layout of the text's [start, end) followed by `suffix`, not yet laid out into lines; it keeps
    // its shaping for drawing.
    std::unique_ptr<QTextLayout> layout(qsizetype start, qsizetype end, const QString& suffix = {}) const;
    // The emoji placed in [start, end), their positions counted from `start`.
    QList<PlacedEmoji> emojiBetween(qsizetype start, qsizetype end) const;
    // The given text's [start, end), the placeholders given back as their emoji.
    QString original(qsizetype start, qsizetype end) const;

private:
    QString m_text;
    QFont m_font;
    QList<PlacedEmoji> m_emoji;
};

} // namespace nelmo

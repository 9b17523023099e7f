#pragma once

// The emoji of a line that the editor's font cannot draw. Qt 6.4 decodes a colour glyph's PNG each time
// a line holding it is shaped (see ui/kit/text/emoji_glyphs.h), and the text area shapes every line it
// brings into view again: a jump into a profile's proxy groups, whose lines hold dozens of flags each,
// stalled the window for most of a second. So the highlighter lays these emoji out in the editor's font
// alone, as its missing-glyph boxes drawn in no colour, and CodeEmojiLayer draws them over the boxes as
// images; the text itself keeps every emoji.

#include "ui/kit/text/emoji_spans.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QStringView>

namespace nelmo {

class FallbackEmoji {
public:
    explicit FallbackEmoji(const QFont& font);

    const QFont& font() const { return m_font; }
    // The emoji sequences of `line` with a character the font lacks (joiners and variation selectors,
    // which take the font of the character before them, aside).
    QList<EmojiRange> in(QStringView line);

private:
    bool lacks(char32_t character);

    QFont m_font;
    QRawFont m_raw;
    QHash<char32_t, bool> m_lacking;
};

} // namespace nelmo

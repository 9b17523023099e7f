#pragma once

// The emoji of a line that the editor's font cannot draw, and how the text lays them out. Qt 6.4 decodes
// a colour glyph's PNG each time a line holding it is shaped (see ui/kit/text/emoji_glyphs.h), and the
// text area shapes every line it brings into view again: a jump into a profile's proxy groups, whose
// lines hold dozens of flags each, stalled the window for most of a second. So the highlighter lays
// these emoji out in the editor's font alone, at a size too small to show and quick to shape, widened to
// two characters as terminals show emoji, and CodeTextLayer draws the emoji there as images; the text
// itself keeps every emoji.

#include "ui/kit/text/emoji_spans.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QStringView>
#include <QTextCharFormat>

namespace nelmo {

class FallbackEmoji {
public:
    explicit FallbackEmoji(const QFont& font);

    const QFont& font() const { return m_font; }
    // The emoji sequences of `line` with a character the font lacks (joiners and variation selectors,
    // which draw nothing of their own, aside).
    QList<EmojiRange> in(QStringView line);
    // The format of a sequence: the font alone, too small to show, and spaced to two characters' width
    // (a sequence is one cluster, which the spacing follows once).
    QTextCharFormat formatOf(QStringView emoji);

private:
    bool lacks(char32_t character);

    QFont m_font;
    QRawFont m_raw;
    QTextCharFormat m_hidden;
    QFont m_hiddenFont;
    qreal m_twoCharacters = 0;
    QHash<char32_t, bool> m_lacking;
    QHash<QString, QTextCharFormat> m_formats;
};

} // namespace nelmo

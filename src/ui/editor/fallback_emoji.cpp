/*
 * Finds the emoji of a line that the given font lacks, and makes formats that hide their
 * characters but hold a place two zeros wide. in() filters what findEmoji gives through lacks(),
 * and formatOf() completes the hidden format the constructor prepares. Both caches hold for that
 * one font, so another font needs a new object.
 */
#include "ui/editor/fallback_emoji.h"

#include <QFontMetricsF>
#include <algorithm>

namespace nelmo {

namespace {

bool drawsNothing(char32_t character) {
    return character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F);
}

// Too small for the missing-glyph box to show at all, selected or not.
constexpr int kHiddenPixelSize = 1;

} // namespace

FallbackEmoji::FallbackEmoji(const QFont& font)
    : m_font(font)
    , m_raw(QRawFont::fromFont(font))
    , m_hiddenFont(font) {
    // Size and merging must match m_hidden below: formatOf() measures with this font what is laid
    // out in that format.
    m_hiddenFont.setPixelSize(kHiddenPixelSize);
    m_hiddenFont.setStyleStrategy(QFont::NoFontMerging);
    m_hidden.setFontStyleStrategy(QFont::NoFontMerging);
    m_hidden.setProperty(QTextFormat::FontPixelSize, kHiddenPixelSize);
    m_hidden.setForeground(Qt::transparent);
    m_twoCharacters = 2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
}

bool FallbackEmoji::lacks(char32_t character) {
    const auto known = m_lacking.constFind(character);
    if (known != m_lacking.cend()) {
        return *known;
    }
    const bool lacking = !m_raw.supportsCharacter(uint(character));
    m_lacking.insert(character, lacking);
    return lacking;
}

QList<EmojiRange> FallbackEmoji::in(QStringView line) {
    QList<EmojiRange> found = findEmoji(line);
    found.removeIf([&](const EmojiRange& emoji) {
        const QList<uint> characters = line.mid(emoji.start, emoji.length).toUcs4();
        // One missing character keeps the whole sequence; joiners and variation selectors don't
        // count, having no picture of their own.
        return std::none_of(characters.cbegin(), characters.cend(),
                            [&](uint character) { return !drawsNothing(character) && lacks(character); });
    });
    return found;
}

QTextCharFormat FallbackEmoji::formatOf(QStringView emoji) {
    const QString key = emoji.toString();
    const auto known = m_formats.constFind(key);
    if (known != m_formats.cend()) {
        return *known;
    }
    QTextCharFormat format = m_hidden;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    // With a zero 8 wide and a key 1 wide at the hidden size, the spacing is 16 - 1 = 15.
    format.setFontLetterSpacing(m_twoCharacters - QFontMetricsF(m_hiddenFont).horizontalAdvance(key));
    m_formats.insert(key, format);
    return format;
}

} // namespace nelmo

#include "ui/editor/fallback_emoji.h"

#include <algorithm>

namespace nelmo {

namespace {

bool takesTheFontBefore(char32_t character) {
    return character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F);
}

} // namespace

FallbackEmoji::FallbackEmoji(const QFont& font)
    : m_font(font)
    , m_raw(QRawFont::fromFont(font)) {}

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
        return std::none_of(characters.cbegin(), characters.cend(), [&](uint character) {
            return !takesTheFontBefore(character) && lacks(character);
        });
    });
    return found;
}

} // namespace nelmo

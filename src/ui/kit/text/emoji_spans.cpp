#include "ui/kit/text/emoji_spans.h"

#include <QRegularExpression>
#include <algorithm>

namespace nelmo {

namespace {

// An emoji sequence: a pair of regional indicators (a flag) or one alone (the emoji font's boxed letter,
// such as the initial of a name that starts with a flag); a keycap; or a pictograph (or a skin tone
// alone) with its variation selector, skin tone or tag sequence, joined to further pictographs by ZWJ.
const QRegularExpression& emojiPattern() {
    static const QRegularExpression pattern(QStringLiteral(
        "\\p{Regional_Indicator}{1,2}"
        "|[#*0-9]\\x{FE0F}?\\x{20E3}"
        "|[\\p{Extended_Pictographic}\\p{Emoji_Modifier}][\\x{FE0F}\\p{Emoji_Modifier}\\x{E0020}-\\x{E007F}]*"
        "(?:\\x{200D}\\p{Extended_Pictographic}[\\x{FE0F}\\p{Emoji_Modifier}]*)*"));
    return pattern;
}

} // namespace

QList<EmojiRange> findEmoji(QStringView text) {
    QList<EmojiRange> found;
    // No emoji sequence starts below the copyright sign, and keycaps end above it: most texts are done
    // without the expression.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() < 0xA9; })) {
        return found;
    }
    QRegularExpressionMatchIterator matches = emojiPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found.append({match.capturedStart(), match.capturedLength()});
    }
    return found;
}

QList<TextSpan> splitEmoji(const QString& text) {
    QList<TextSpan> spans;
    qsizetype position = 0;
    for (const EmojiRange& emoji : findEmoji(text)) {
        if (emoji.start > position) {
            spans.append({text.mid(position, emoji.start - position), false});
        }
        spans.append({text.mid(emoji.start, emoji.length), true});
        position = emoji.start + emoji.length;
    }
    if (position < text.size()) {
        spans.append({text.mid(position), false});
    }
    return spans;
}

} // namespace nelmo

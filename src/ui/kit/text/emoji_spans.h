#pragma once

// Text cut into runs of emoji and runs of everything else, so that emoji can be drawn with the emoji
// font and the rest with the text's own.

#include <QList>
#include <QString>
#include <QStringView>

namespace nelmo {

struct TextSpan {
    QString text;
    bool emoji = false;

    bool operator==(const TextSpan&) const = default;
};

// Where an emoji sequence stands in a text.
struct EmojiRange {
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const EmojiRange&) const = default;
};

// The emoji sequences of `text` in order (the sequences `splitEmoji` makes spans of).
QList<EmojiRange> findEmoji(QStringView text);

// The runs in order; each emoji sequence (flags, keycaps, modifiers, joined sequences, tag sequences)
// is one span of its own; no empty spans.
QList<TextSpan> splitEmoji(const QString& text);

} // namespace nelmo

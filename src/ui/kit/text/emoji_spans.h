#pragma once

// Text cut into runs of emoji and runs of everything else, so that emoji can be drawn with the emoji
// font and the rest with the text's own.

#include <QList>
#include <QString>

namespace nelmo {

struct TextSpan {
    QString text;
    bool emoji = false;

    bool operator==(const TextSpan&) const = default;
};

// The runs in order; each emoji sequence (flags, keycaps, modifiers, joined sequences, tag sequences)
// is one span of its own; no empty spans.
QList<TextSpan> splitEmoji(const QString& text);

} // namespace nelmo

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace nelmo {

// Decodes a byte stream that arrives in chunks: a character cut at the end of one chunk is completed by
// the next instead of making the chunk unreadable. Malformed input still gives none for its chunk.
class Utf8Chunks {
public:
    // The text of the chunk's complete characters; none when they are not valid UTF-8.
    std::optional<QString> feed(QByteArrayView chunk);

private:
    QByteArray m_pending;
};

} // namespace nelmo

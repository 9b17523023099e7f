#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace nelmo {

// The length of the sequence a lead byte starts; 0 for a continuation or an impossible byte.
inline int utf8SequenceLength(unsigned char byte) {
    if (byte < 0x80) {
        return 1;
    }
    if ((byte & 0xE0) == 0xC0) {
        return 2;
    }
    if ((byte & 0xF0) == 0xE0) {
        return 3;
    }
    if ((byte & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// Decodes UTF-8 without replacing anything: malformed or cut-off input gives none.
inline std::optional<QString> decodeUtf8Strictly(QByteArrayView bytes) {
    if (!bytes.isValidUtf8()) {
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

} // namespace nelmo

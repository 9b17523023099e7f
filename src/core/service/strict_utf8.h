#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace nelmo {

// Decodes UTF-8 without replacing anything: malformed or cut-off input gives none.
inline std::optional<QString> decodeUtf8Strictly(QByteArrayView bytes) {
    if (!bytes.isValidUtf8()) {
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

} // namespace nelmo

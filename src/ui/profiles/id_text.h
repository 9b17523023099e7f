#pragma once

// Screens hand record ids to QML as text (a qint64 does not survive a JavaScript number); these read
// them back and write them.

#include <QString>
#include <optional>

namespace nelmo {

// The id a text holds; none for any text that is not a whole number.
inline std::optional<qint64> idFromText(const QString& text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

// The id as text; the empty text for none.
inline QString textOfId(std::optional<qint64> id) {
    return id ? QString::number(*id) : QString();
}

} // namespace nelmo

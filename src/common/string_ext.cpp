/*
 * Independent text helpers; input they cannot use gives false, none or an empty string.
 */
#include "common/string_ext.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace nelmo {

QString toMd5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool isUrl(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(http|https|ftp)://"));
    return pattern.match(text).hasMatch();
}

bool isSvg(const QString& text) {
    return text.endsWith(QStringLiteral(".svg"));
}

std::optional<QByteArray> getBase64(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("base64,(.*)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch() || match.capturedLength(1) == 0) {
        return std::nullopt;
    }
    // Aborting on errors makes one illegal character fail the whole decode; the default would skip
    // it and return different bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(match.captured(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return *decoded;
}

QString takeFirstValid(const std::optional<QString>& text, const QList<std::optional<QString>>& others) {
    if (text && !text->trimmed().isEmpty()) {
        return text->trimmed();
    }
    // Tried in list order; null and blank entries are passed over, so " a " after a blank gives
    // "a".
    for (const auto& other : others) {
        if (other && !other->trimmed().isEmpty()) {
            return other->trimmed();
        }
    }
    return QString();
}

} // namespace nelmo

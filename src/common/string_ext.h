#pragma once

// Small tests and conversions of texts.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

// The MD5 digest of the UTF-8 bytes as 32 lower-case hexadecimal digits.
QString toMd5(const QString& text);
// Starts with "http://", "https://" or "ftp://" (case-sensitive).
bool isUrl(const QString& text);
// Ends with ".svg" (case-sensitive).
bool isSvg(const QString& text);
// The standard Base64 after the first "base64," of a data URI, decoded; none when absent, empty or
// not valid Base64.
std::optional<QByteArray> getBase64(const QString& text);
// The text trimmed when it is present and not blank, else the first such entry of the list, trimmed,
// else "".
QString takeFirstValid(const std::optional<QString>& text, const QList<std::optional<QString>>& others);

} // namespace nelmo

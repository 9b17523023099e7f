/*
 * Extracts a file name from a Content-Disposition header. The header is first cut into a map of
 * parameters, in which "filename*" is looked up before "filename"; the extended form is
 * percent-decoded, the plain one returned as it stands. Broken quoting in any parameter throws
 * DispositionError before a name is looked up, while a header with neither name gives an empty
 * result.
 */
#include "net/content_disposition.h"

#include <QByteArray>
#include <QMap>
#include <QStringDecoder>

namespace nelmo::utils {

namespace {

// The value's parameters by lower-case name, quoted strings unquoted; the leading value is skipped.
QMap<QString, QString> parameters(const QString& value) {
    QMap<QString, QString> result;
    // From here on, each round starts with the index on a semicolon; -1 means that no parameter
    // follows and ends the loop.
    qsizetype at = value.indexOf(u';');
    while (at >= 0 && at < value.size()) {
        ++at; // past ';'
        const qsizetype equals = value.indexOf(u'=', at);
        const qsizetype nextSemicolon = value.indexOf(u';', at);
        // An equals sign beyond the next semicolon belongs to a later parameter: without this test
        // "x; b; c=1" would give one named "b; c".
        if (equals < 0 || (nextSemicolon >= 0 && nextSemicolon < equals)) {
            // A bare name (or an empty part) carries no value.
            at = nextSemicolon;
            continue;
        }
        const QString name = value.mid(at, equals - at).trimmed().toLower();
        qsizetype cursor = equals + 1;
        while (cursor < value.size() && value[cursor].isSpace()) {
            ++cursor;
        }
        QString parameter;
        if (cursor < value.size() && value[cursor] == u'"') {
            ++cursor;
            bool closed = false;
            while (cursor < value.size()) {
                const QChar c = value[cursor++];
                // A backslash makes the next character literal, so an escaped quote does not end
                // the string.
                if (c == u'\\' && cursor < value.size()) {
                    parameter.append(value[cursor++]);
                } else if (c == u'"') {
                    closed = true;
                    break;
                } else {
                    parameter.append(c);
                }
            }
            if (!closed) {
                throw DispositionError("content-disposition: an unterminated quoted string");
            }
            const qsizetype end = value.indexOf(u';', cursor);
            // Only spaces may stand between the closing quote and the next semicolon. A length of
            // -1 makes mid() run to the end, for the last parameter.
            if (!value.mid(cursor, end < 0 ? -1 : end - cursor).trimmed().isEmpty()) {
                throw DispositionError("content-disposition: text after a quoted string");
            }
            at = end;
        } else {
            const qsizetype end = value.indexOf(u';', cursor);
            parameter = value.mid(cursor, end < 0 ? -1 : end - cursor).trimmed();
            at = end;
        }
        // A repeated name replaces the earlier value.
        result.insert(name, parameter);
    }
    return result;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Strict percent-decoding as UTF-8: a "%" not followed by two hexadecimal digits, or bytes that are
// not UTF-8, fail (QUrl's decoder would pass them through).
QString percentDecodeUtf8(const QString& text) {
    const QByteArray input = text.toUtf8();
    QByteArray bytes;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] != '%') {
            bytes.append(input[i]);
            continue;
        }
        // Both digits must lie inside the input, so a trailing "%4" fails here. The second digit
        // is read only once the first has proved valid.
        const int high = i + 2 < input.size() ? hexDigit(input[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(input[i + 2]) : -1;
        if (low < 0) {
            throw DispositionError("content-disposition: broken percent-encoding in filename*");
        }
        bytes.append(char(high * 16 + low));
        // Skips the two digits; the loop's own increment passes the percent sign. "%C3%A9" thus
        // becomes the two bytes of "é".
        i += 2;
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it back for a
    // further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString is what runs the decoder, so hasError() has to be asked after it.
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw DispositionError("content-disposition: filename* is not UTF-8");
    }
    return decoded;
}

} // namespace

std::optional<QString> getFileNameForDisposition(const std::optional<QString>& value) {
    if (!value) {
        return std::nullopt;
    }
    const QMap<QString, QString> params = parameters(*value);
    if (const auto extended = params.constFind(QStringLiteral("filename*")); extended != params.cend()) {
        // The text follows two adjacent single quotes: "UTF-8''a%20b" gives "a b". Without that
        // pair there is one piece, and the plain "filename" is tried instead.
        const QStringList pieces = extended->split(QStringLiteral("''"));
        if (pieces.size() > 1) {
            return percentDecodeUtf8(pieces[1]);
        }
    }
    if (const auto plain = params.constFind(QStringLiteral("filename")); plain != params.cend()) {
        return *plain;
    }
    return std::nullopt;
}

} // namespace nelmo::utils

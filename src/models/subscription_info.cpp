/*
 * Turns a subscription header into a SubscriptionInfo. The text is split at semicolons and each
 * part at its equals signs; the parsed numbers go into a hash, from which the four known keys are
 * then taken. An unreadable number is tolerated, a part without an equals sign is not.
 */
#include "models/subscription_info.h"

#include <QHash>
#include <QStringList>
#include <limits>
#include <stdexcept>

namespace nelmo {

namespace {

int digitValue(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}

// An optional sign, then decimal digits or "0x"/"0X" and hexadecimal digits, in the signed 64-bit range.
std::optional<qint64> parseInteger(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    int base = 10;
    if (text.size() > 2 && text.front() == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        base = 16;
        text = text.mid(2);
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // A negative number may be one larger in magnitude, because the 64-bit minimum is -2^63 and
    // the maximum 2^63 - 1.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (const QChar c : text) {
        const int value = digitValue(c);
        // Tested before multiplying, so magnitude cannot wrap: 922337203685477580 in base 10 still
        // accepts a 7, giving the maximum, but not an 8 unless negative.
        if (value < 0 || value >= base || magnitude > (limit - quint64(value)) / quint64(base)) {
            return std::nullopt;
        }
        magnitude = magnitude * quint64(base) + quint64(value);
    }
    // Negating in unsigned arithmetic also covers 2^63, which has no positive signed form.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

} // namespace

SubscriptionInfo SubscriptionInfo::formHString(const std::optional<QString>& text) {
    if (!text) {
        return {};
    }
    QHash<QString, std::optional<qint64>> values;
    for (const auto& rawPart : text->split(u';')) {
        const QString part = rawPart.trimmed();
        // Servers often end the header with ";": an empty part carries nothing and is skipped.
        if (part.isEmpty()) {
            continue;
        }
        const QStringList pieces = part.split(u'=');
        if (pieces.size() < 2) {
            throw std::invalid_argument("Invalid subscription-userinfo part: " + part.toStdString());
        }
        // The last entry for a key wins, even an unreadable one: "total=5;total=x" gives 0.
        values.insert(pieces[0], parseInteger(pieces[1]));
    }
    const auto take = [&](const char16_t* key) { return values.value(QString::fromUtf16(key)).value_or(0); };
    return {.upload = take(u"upload"),
            .download = take(u"download"),
            .total = take(u"total"),
            .expire = take(u"expire")};
}

} // namespace nelmo

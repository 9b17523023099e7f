#include "common/token_redaction.h"

#include <QRegularExpression>

namespace nelmo {

QString redactTokens(const QString& text) {
    // Most texts carry none: the plain search spares them the pattern.
    if (!text.contains(QLatin1String("token="), Qt::CaseInsensitive)) {
        return text;
    }
    // The value runs to the next separator of a query or of the text around the address.
    static const QRegularExpression tokenValue(QStringLiteral(R"((token=)[^&#\s"'<>;,]+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString redacted = text;
    redacted.replace(tokenValue, QStringLiteral("\\1(redacted)"));
    return redacted;
}

} // namespace nelmo

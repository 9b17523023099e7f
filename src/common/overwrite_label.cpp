/*
 * Builds the next label from the text alone: a number in parentheses at the end is cut off,
 * counted up and put back, otherwise a first one is appended.
 */
#include "common/overwrite_label.h"

#include <QRegularExpression>

namespace nelmo::utils {

namespace {

// Adds one to a decimal number written in ASCII digits, dropping leading zeros.
QString incrementDecimal(QStringView digits) {
    // The last digit stays, so "000" becomes "0" and then "1".
    while (digits.size() > 1 && digits.front() == u'0') {
        digits = digits.mid(1);
    }
    QString out = digits.toString();
    for (auto i = out.size() - 1; i >= 0; --i) {
        if (out[i] != u'9') {
            out[i] = QChar(out[i].unicode() + 1);
            return out;
        }
        out[i] = u'0';
    }
    // Reached only when all digits were 9: "99" is now "00" and gives "100".
    return u'1' + out;
}

} // namespace

QString getOverwriteLabel(const QString& label) {
    static const QRegularExpression trailingNumber(QStringLiteral("\\(([0-9]+)\\)$"));
    const auto match = trailingNumber.match(label);
    if (!match.hasMatch()) {
        return label + QStringLiteral("(1)");
    }
    return label.left(match.capturedStart()) + u'(' + incrementDecimal(match.capturedView(1)) + u')';
}

} // namespace nelmo::utils

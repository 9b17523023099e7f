/*
 * Turns each version into four numbers and lets the first difference from the left decide, so
 * 1.10.0 is above 1.9.0 and 1.2.0+5 above 1.2.0+4.
 */
#include "common/versions.h"

#include <QStringList>
#include <array>
#include <stdexcept>

namespace nelmo {

namespace {

qint64 parseInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) {
        // Reached by an empty part and by suffixes such as the "0-beta" of 1.0.0-beta.
        throw std::invalid_argument("Invalid radix-10 number: " + text.toStdString());
    }
    return value;
}

// The three main parts and the build number.
std::array<qint64, 4> partsOf(const QString& version) {
    const qsizetype plus = version.indexOf(u'+');
    // Without a plus the index is -1, for which left gives the whole text.
    const QStringList main = version.left(plus).split(u'.');
    std::array<qint64, 4> parts{};
    for (qsizetype i = 0; i < 3; ++i) {
        // Missing parts count as 0, so 1.2 equals 1.2.0+0.
        parts[std::size_t(i)] = i < main.size() ? parseInteger(main[i]) : 0;
    }
    parts[3] = plus < 0 ? 0 : parseInteger(version.mid(plus + 1));
    return parts;
}

} // namespace

int compareVersions(const QString& a, const QString& b) {
    const auto left = partsOf(a);
    const auto right = partsOf(b);
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            return left[i] < right[i] ? -1 : 1;
        }
    }
    return 0;
}

} // namespace nelmo

#include "common/num_ext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace nelmo {

QString fixed(double value) {
    QString text;
    // Ten times a double is exact in a long double, so a tie (x.x5 exactly) is recognised as such;
    // the shortest correct rounding of std::to_chars would send it to the even neighbour instead.
    const long double tenfold = static_cast<long double>(value) * 10.0L;
    const long double whole = std::trunc(tenfold);
    if (std::isfinite(value) && std::fabs(tenfold - whole) == 0.5L) {
        const long double away = whole + (value < 0 ? -1.0L : 1.0L);
        const auto tenths = static_cast<long long>(std::fabs(away));
        text = QStringLiteral("%1%2.%3")
                   .arg(value < 0 ? QStringLiteral("-") : QString())
                   .arg(tenths / 10)
                   .arg(tenths % 10);
    } else {
        std::array<char, 400> buffer{};
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
        text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    }
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    return text;
}

TrafficShow traffic(double bytes) {
    double value = bytes;
    int unit = 0;
    while (value >= 1024 && unit < int(enumCount<TrafficUnit>) - 1) {
        value /= 1024;
        ++unit;
    }
    return {fixed(value), toStored(static_cast<TrafficUnit>(unit))};
}

} // namespace nelmo

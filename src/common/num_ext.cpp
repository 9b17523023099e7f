#include "common/num_ext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace nelmo {

QString fixed(double value) {
    QString text;
    // A tie (x.x5 exactly) is recognised from ten times the value and the exact rounding error of that
    // product; the correct rounding of std::to_chars would send a tie to the even neighbour instead.
    const double tenfold = value * 10;
    const double whole = std::trunc(tenfold);
    if (std::isfinite(value) && std::fma(value, 10, -tenfold) == 0 && std::fabs(tenfold - whole) == 0.5) {
        const auto tenths = static_cast<long long>(std::fabs(whole)) + 1;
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

/*
 * Supplies the sign-in colours, most as literals and two as shades that mixToward() derives from
 * the brand on first use and a static then keeps.
 */
#include "ui/airport/auth_chrome.h"

#include <cmath>

namespace nelmo {

QColor mixToward(const QColor& color, const QColor& target, double amount) {
    // Rounded, not cut off: blue 95 moved 0.38 toward 0 is 58.9 and becomes 59, where a plain cast
    // would give 58.
    const auto channel = [amount](int from, int to) { return int(std::lround(from + (to - from) * amount)); };
    // Alpha stays that of the first colour; the target's is ignored.
    return QColor(channel(color.red(), target.red()), channel(color.green(), target.green()),
                  channel(color.blue(), target.blue()), color.alpha());
}

AuthChrome::AuthChrome(QObject* parent)
    : QObject(parent) {}

QColor AuthChrome::brand() {
    return QColor(0xFF, 0x7E, 0x5F);
}

QColor AuthChrome::greenDeep() {
    static const QColor deep = mixToward(brand(), Qt::black, 0.38);
    return deep;
}

QColor AuthChrome::gradientSoft() {
    static const QColor soft = mixToward(brand(), Qt::white, 0.92);
    return soft;
}

QColor AuthChrome::dark() {
    return QColor(0x0E, 0x1E, 0x2A);
}

QColor AuthChrome::heroStart() {
    return QColor(0x0B, 0x17, 0x22);
}

QColor AuthChrome::heroMiddle() {
    return QColor(0x11, 0x20, 0x2E);
}

QColor AuthChrome::heroEnd() {
    return QColor(0x0F, 0x2A, 0x26);
}

} // namespace nelmo

/*
 * Turns a style's plain values into a QFont and a line height, and makes variants: each modifier
 * copies the style and changes one field, so calls can be chained.
 */
#include "ui/kit/text_style.h"

#include "ui/kit/color/color_ext.h"
#include "ui/kit/kit_fonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace nelmo {

QFont TextStyle::font() const {
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    // QFont rejects pixel sizes of 0 or less, hence the floor of 1; size 11 at scale 1.4 is 15.4
    // and becomes 15.
    font.setPixelSize(std::max(1, int(std::lround(fontSize()))));
    font.setWeight(QFont::Weight(weight));
    // Spacing is in pixels and does not follow textScale.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

double TextStyle::lineHeight() const {
    // The first branch uses the unrounded size; the second measures the font after rounding.
    return height > 0 ? fontSize() * height : QFontMetricsF(font()).lineSpacing();
}

TextStyle TextStyle::toLight() const {
    return color.isValid() ? withColor(color::withAlpha(color, color::kOpacity80)) : *this;
}

TextStyle TextStyle::toLighter() const {
    return color.isValid() ? withColor(color::withAlpha(color, color::kOpacity60)) : *this;
}

TextStyle TextStyle::toBold() const {
    return withWeight(QFont::Bold);
}

TextStyle TextStyle::toJetBrainsMono() const {
    TextStyle style = *this;
    style.family = KitFonts::monoFamily();
    return style;
}

TextStyle TextStyle::adjustSize(int n) const {
    return withSize(size + n);
}

TextStyle TextStyle::withColor(const QColor& newColor) const {
    TextStyle style = *this;
    style.color = newColor;
    return style;
}

TextStyle TextStyle::withWeight(int newWeight) const {
    TextStyle style = *this;
    style.weight = newWeight;
    return style;
}

TextStyle TextStyle::withSize(double newSize) const {
    TextStyle style = *this;
    style.size = newSize;
    return style;
}

} // namespace nelmo

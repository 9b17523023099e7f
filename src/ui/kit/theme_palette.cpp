/*
 * Derives the palette's two brand shades, relying on brand being declared before them.
 */
#include "ui/kit/theme_palette.h"

#include "ui/kit/color/color_ext.h"

namespace nelmo {

ThemePalette::ThemePalette(QObject* parent)
    : QObject(parent)
    , brandDeep(color::mix(brand, Qt::black, 0.38))
    , brandSoft(color::mix(brand, Qt::white, 0.92)) {}

} // namespace nelmo

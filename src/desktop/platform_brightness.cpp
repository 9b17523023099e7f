/*
 * Compares the window colour's HSL lightness, 0 to 255, with 128: 127 is dark, 128 is light.
 */
#include "desktop/platform_brightness.h"

#include <QGuiApplication>
#include <QPalette>

namespace nelmo {

Brightness platformBrightness() {
    constexpr int middleLightness = 128;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < middleLightness
               ? Brightness::dark
               : Brightness::light;
}

} // namespace nelmo

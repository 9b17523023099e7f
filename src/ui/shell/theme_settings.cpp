/*
 * Each function picks between a user's setting and the desktop's value and keeps no state.
 */
#include "ui/shell/theme_settings.h"

#include "state/config_state.h"
#include "ui/kit/text_scale.h"

namespace nelmo {

QRgb brandSeed(const std::optional<quint32>& primaryColor, QRgb accentColor) {
    return !primaryColor || *primaryColor == retiredPrimaryColor ? accentColor : QRgb(*primaryColor);
}

double appliedTextScale(const TextScale& setting, double desktopFactor) {
    // A switched-on scale of 2 comes out as 1.4.
    return clampTextScale(setting.enable ? setting.scale : desktopFactor);
}

} // namespace nelmo

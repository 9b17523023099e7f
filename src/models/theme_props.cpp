/*
 * Supplies the colour palette and the fallback theme for settings that cannot be read.
 */
#include "models/theme_props.h"

namespace nelmo {

QList<quint32> defaultPrimaryColors() {
    return {0xFFFF7E5F, 0xFFFEB47B, 0xFF5E5CE6, 0xFF0EA5E9, 0xFF6366F1, 0xFF8B5CF6, 0xFFF59E0B, 0xFFEF4444};
}

// Built once on first use, then shared; unlike a plain ThemeProps it has a primary colour.
const ThemeProps& defaultThemeProps() {
    static const ThemeProps theme = [] {
        ThemeProps props;
        props.primaryColor = 0xFFFF7E5F;
        return props;
    }();
    return theme;
}

ThemeProps ThemeProps::safeFromJson(const json::value& value) {
    return recordFromJsonOr<ThemeProps>(value, defaultThemeProps());
}

} // namespace nelmo

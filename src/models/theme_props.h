#pragma once

// Theme settings: seed colour, brightness, scheme variant and text scale.

#include "common/record.h"

namespace nelmo {

// Brightness of the interface.
NELMO_ENUM(ThemeMode, system, light, dark)
// How the colour scheme is derived from the seed colour.
NELMO_ENUM(SchemeVariant, tonalSpot, fidelity, monochrome, neutral, vibrant, expressive, content, rainbow,
           fruitSalad)

struct TextScale {
    bool enable = false;
    double scale = 1.0;

    bool operator==(const TextScale&) const = default;
    static constexpr auto describe() {
        return record<TextScale>("TextScale", field("enable", &TextScale::enable),
                                 field("scale", &TextScale::scale));
    }
};

// The colours offered for choice, ARGB.
QList<quint32> defaultPrimaryColors();

// Member defaults are those of a theme object that lacks a key: a missing primary colour means the
// desktop's accent colour. defaultThemeProps() is the theme of a missing or unreadable section.
struct ThemeProps {
    std::optional<quint32> primaryColor;
    QList<quint32> primaryColors = defaultPrimaryColors();
    ThemeMode themeMode = ThemeMode::light;
    SchemeVariant schemeVariant = SchemeVariant::content;
    bool pureBlack = false;
    TextScale textScale;

    bool operator==(const ThemeProps&) const = default;
    static constexpr auto describe() {
        using T = ThemeProps;
        return record<T>("ThemeProps", field("primaryColor", &T::primaryColor),
                         field("primaryColors", &T::primaryColors), field("themeMode", &T::themeMode),
                         field("schemeVariant", &T::schemeVariant), field("pureBlack", &T::pureBlack),
                         field("textScale", &T::textScale));
    }

    // No object, or anything unreadable inside it: defaultThemeProps() as a whole.
    static ThemeProps safeFromJson(const json::value& value);
};

const ThemeProps& defaultThemeProps();

} // namespace nelmo

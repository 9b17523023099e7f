/*
 * Holds one complete set of text styles as a value type that QML can read, filled by forScale for
 * a single scale.
 */
#pragma once

// The application's text styles: the Material 3 type scale with the application's weights and colours,
// at one text scale.

#include "ui/kit/text_style.h"

namespace nelmo {

// QML cannot edit a theme in place, since its properties are constant; a change of scale is seen
// when the owner hands out a new value. Adding a style takes a member, a property and a line in
// forScale.
struct TextTheme {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(nelmo::TextStyle displayLarge MEMBER displayLarge CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle displayMedium MEMBER displayMedium CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle displaySmall MEMBER displaySmall CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle headlineLarge MEMBER headlineLarge CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle headlineMedium MEMBER headlineMedium CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle headlineSmall MEMBER headlineSmall CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle titleLarge MEMBER titleLarge CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle titleMedium MEMBER titleMedium CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle titleSmall MEMBER titleSmall CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle bodyLarge MEMBER bodyLarge CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle bodyMedium MEMBER bodyMedium CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle bodySmall MEMBER bodySmall CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle labelLarge MEMBER labelLarge CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle labelMedium MEMBER labelMedium CONSTANT FINAL)
    Q_PROPERTY(nelmo::TextStyle labelSmall MEMBER labelSmall CONSTANT FINAL)

public:
    // Until forScale fills them, the members are default styles: size 14, normal weight, no
    // colour.
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    static TextTheme forScale(double textScale);

    // Compares every style, including its textScale, so themes for different scales differ.
    bool operator==(const TextTheme&) const = default;
};

} // namespace nelmo

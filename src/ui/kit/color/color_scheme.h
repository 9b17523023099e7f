/*
 * Carries a whole set of interface colours as one copyable value and exposes its members to QML by
 * name. refineColorScheme() takes a scheme from vibrantLightScheme(), overwrites part of the roles
 * and returns the result by value. A gadget has no signals, hence the CONSTANT properties: QML
 * sees another colour only when the owner of the scheme replaces the whole value and announces
 * that itself. A new role needs both a property line and a member.
 */
#pragma once

// The colour roles of a Material 3 colour scheme, as one value that QML reads (`Theme.scheme.primary`).

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct ColorScheme {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT FINAL)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT FINAL)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor primaryFixed MEMBER primaryFixed CONSTANT FINAL)
    Q_PROPERTY(QColor primaryFixedDim MEMBER primaryFixedDim CONSTANT FINAL)
    Q_PROPERTY(QColor onPrimaryFixed MEMBER onPrimaryFixed CONSTANT FINAL)
    Q_PROPERTY(QColor onPrimaryFixedVariant MEMBER onPrimaryFixedVariant CONSTANT FINAL)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT FINAL)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT FINAL)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor secondaryFixed MEMBER secondaryFixed CONSTANT FINAL)
    Q_PROPERTY(QColor secondaryFixedDim MEMBER secondaryFixedDim CONSTANT FINAL)
    Q_PROPERTY(QColor onSecondaryFixed MEMBER onSecondaryFixed CONSTANT FINAL)
    Q_PROPERTY(QColor onSecondaryFixedVariant MEMBER onSecondaryFixedVariant CONSTANT FINAL)
    Q_PROPERTY(QColor tertiary MEMBER tertiary CONSTANT FINAL)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary CONSTANT FINAL)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor tertiaryFixed MEMBER tertiaryFixed CONSTANT FINAL)
    Q_PROPERTY(QColor tertiaryFixedDim MEMBER tertiaryFixedDim CONSTANT FINAL)
    Q_PROPERTY(QColor onTertiaryFixed MEMBER onTertiaryFixed CONSTANT FINAL)
    Q_PROPERTY(QColor onTertiaryFixedVariant MEMBER onTertiaryFixedVariant CONSTANT FINAL)
    Q_PROPERTY(QColor error MEMBER error CONSTANT FINAL)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT FINAL)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer CONSTANT FINAL)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer CONSTANT FINAL)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT FINAL)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest CONSTANT FINAL)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT FINAL)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT FINAL)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT FINAL)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT FINAL)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT FINAL)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT FINAL)
    Q_PROPERTY(QColor inverseOnSurface MEMBER inverseOnSurface CONSTANT FINAL)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT FINAL)

public:
    // refineColorScheme() puts the unchanged seed here and in `secondary` and `tertiary`, so the
    // three accents look the same in a refined scheme.
    QColor primary;
    // White in a refined scheme whatever the seed is, so a very light seed leaves little contrast.
    QColor onPrimary;
    // The seed moved 78 % of the way to white; the secondary and tertiary containers get the same
    // colour.
    QColor primaryContainer;
    // The seed moved 55 % of the way to black, for content on the pale container.
    QColor onPrimaryContainer;
    // The four fixed roles of each accent are not overwritten by refineColorScheme(), so unlike
    // `primary` they keep the generated colours.
    QColor primaryFixed;
    QColor primaryFixedDim;
    QColor onPrimaryFixed;
    QColor onPrimaryFixedVariant;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor secondaryFixed;
    QColor secondaryFixedDim;
    QColor onSecondaryFixed;
    QColor onSecondaryFixedVariant;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor tertiaryFixed;
    QColor tertiaryFixedDim;
    QColor onTertiaryFixed;
    QColor onTertiaryFixedVariant;
    // The four error roles also stay as generated.
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    // A near-white in a refined scheme, slightly darker than the pure white of `surfaceBright`.
    QColor surface;
    QColor onSurface;
    QColor surfaceDim;
    QColor surfaceBright;
    // The container levels do not darken step by step in a refined scheme: this one and
    // `surfaceContainerHigh` are white, while the low, middle and highest ones are tinted.
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    // Carries its own alpha of 20 % in a refined scheme, so opacity applied on top multiplies with
    // it.
    QColor shadow;
    // From here down the roles keep their generated values.
    QColor scrim;
    QColor inverseSurface;
    QColor inverseOnSurface;
    QColor inversePrimary;
    QColor surfaceTint;

    // Compares member by member. QColor equality also looks at the colour model, so an HSL colour
    // differs from an RGB one that looks the same; roles should be stored as RGB.
    bool operator==(const ColorScheme&) const = default;
};

} // namespace nelmo

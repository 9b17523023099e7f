#pragma once

// The corner radii the screens share (`Theme.radius`): the material shape steps from extra small to extra
// large, and the two corners of the airport's look that sit between them. A corner that only one screen
// uses is a named property of that screen.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ThemeRadius : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double extraSmall MEMBER extraSmall CONSTANT FINAL)
    Q_PROPERTY(double small MEMBER small CONSTANT FINAL)
    Q_PROPERTY(double medium MEMBER medium CONSTANT FINAL)
    Q_PROPERTY(double large MEMBER large CONSTANT FINAL)
    // Cards and grouped sections.
    Q_PROPERTY(double card MEMBER card CONSTANT FINAL)
    Q_PROPERTY(double largeIncreased MEMBER largeIncreased CONSTANT FINAL)
    // Dialogs, the kit's cards and floating fields.
    Q_PROPERTY(double dialog MEMBER dialog CONSTANT FINAL)
    Q_PROPERTY(double extraLarge MEMBER extraLarge CONSTANT FINAL)

public:
    using QObject::QObject;

    const double extraSmall = 4;
    const double small = 8;
    const double medium = 12;
    const double large = 16;
    const double card = 18;
    const double largeIncreased = 20;
    const double dialog = 22;
    const double extraLarge = 28;
};

} // namespace nelmo

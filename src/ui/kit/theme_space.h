#pragma once

// The spacing scale (`Theme.space`): the gaps between items and the insets around them that the screens
// share, from the smallest up. A size that only one screen uses is a named property of that screen.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ThemeSpace : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double xxSmall MEMBER xxSmall CONSTANT FINAL)
    Q_PROPERTY(double xSmall MEMBER xSmall CONSTANT FINAL)
    Q_PROPERTY(double small MEMBER small CONSTANT FINAL)
    Q_PROPERTY(double medium MEMBER medium CONSTANT FINAL)
    Q_PROPERTY(double large MEMBER large CONSTANT FINAL)
    Q_PROPERTY(double xLarge MEMBER xLarge CONSTANT FINAL)
    Q_PROPERTY(double xxLarge MEMBER xxLarge CONSTANT FINAL)

public:
    using QObject::QObject;

    const double xxSmall = 2;
    const double xSmall = 4;
    const double small = 6;
    const double medium = 8;
    const double large = 12;
    const double xLarge = 16;
    const double xxLarge = 24;
};

} // namespace nelmo

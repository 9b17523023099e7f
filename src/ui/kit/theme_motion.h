#pragma once

// The durations of motion the screens share (`Theme.motion`, in milliseconds), named as the material
// motion tokens name them: short (small changes, fades), medium (moves and enters), long and extra long
// (large or repeating motion). The curves are the `Curves` singleton's; a timing that only one screen
// uses is a named property of that screen.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ThemeMotion : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int short2 MEMBER short2 CONSTANT FINAL)
    Q_PROPERTY(int short3 MEMBER short3 CONSTANT FINAL)
    Q_PROPERTY(int short4 MEMBER short4 CONSTANT FINAL)
    Q_PROPERTY(int medium1 MEMBER medium1 CONSTANT FINAL)
    Q_PROPERTY(int medium2 MEMBER medium2 CONSTANT FINAL)
    Q_PROPERTY(int medium4 MEMBER medium4 CONSTANT FINAL)
    Q_PROPERTY(int long1 MEMBER long1 CONSTANT FINAL)
    Q_PROPERTY(int extraLong1 MEMBER extraLong1 CONSTANT FINAL)
    // One turn of a spinner.
    Q_PROPERTY(int extraLong4 MEMBER extraLong4 CONSTANT FINAL)

public:
    using QObject::QObject;

    const int short2 = 100;
    const int short3 = 150;
    const int short4 = 200;
    const int medium1 = 250;
    const int medium2 = 300;
    const int medium4 = 400;
    const int long1 = 450;
    const int extraLong1 = 700;
    const int extraLong4 = 1000;
};

} // namespace nelmo

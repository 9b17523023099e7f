#pragma once

// Insets of the four sides, as QML reads them (`Theme.measure.listHeaderPadding.top`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct Insets {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double left MEMBER left CONSTANT)
    Q_PROPERTY(double top MEMBER top CONSTANT)
    Q_PROPERTY(double right MEMBER right CONSTANT)
    Q_PROPERTY(double bottom MEMBER bottom CONSTANT)

public:
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Insets&) const = default;
};

} // namespace nelmo

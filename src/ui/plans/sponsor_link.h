#pragma once

// The sponsor's web page of the free plan: an address set when the application is built
// (NELMO_SPONSOR_URL), or for one run by the environment variable of that name. Without one the
// sponsor dialog's button stays disabled and says why.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class SponsorLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool configured READ configured CONSTANT)

public:
    using QObject::QObject;

    // The configured address, trimmed; empty without one.
    static QString address();
    bool configured() const { return !address().isEmpty(); }
    // Hands the address to the browser (a web page only); false when it was not opened.
    Q_INVOKABLE bool open() const;
};

} // namespace nelmo

#pragma once

// Where the airport screens find the pages they open (singleton `AirportPages`): the proxies beside the
// home, the effective routing rules, the account's commerce and password pages. A page that is not
// built yet has no file, and the screens show the empty state in its place.

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class AirportPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AirportPages(QObject* parent = nullptr)
        : QObject(parent) {}

    // The QML file of the page by its type name; empty while it is not built.
    Q_INVOKABLE static QUrl urlOf(const QString& typeName);
};

} // namespace nelmo

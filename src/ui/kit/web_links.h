#pragma once

// Opening a web page from a screen (singleton `WebLinks`): a payment page, a download, the sponsor's
// site. Everything goes through openWebLink, which refuses what is not an http or https address and
// which tests and whole-program runs replace.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nelmo {

class WebLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static WebLinks* create(QQmlEngine*, QJSEngine*);

    // True when the address went to the browser; false for another scheme or when the desktop refused.
    Q_INVOKABLE bool open(const QString& address) const;

private:
    WebLinks() = default;
};

} // namespace nelmo

#pragma once

// The clipboard for screens (singleton `Clipboard`): a trade number, an invite code or a payment
// payload is copied and the toast says so.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nelmo {

class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Clipboard* create(QQmlEngine*, QJSEngine*);

    // Puts the text on the clipboard and shows `toast`, by default "Copied to clipboard". An empty text
    // copies nothing and shows nothing.
    Q_INVOKABLE void copy(const QString& text, const QString& toast = {}) const;

private:
    Clipboard() = default;
};

} // namespace nelmo

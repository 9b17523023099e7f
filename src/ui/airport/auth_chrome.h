#pragma once

// The fixed colours of the sign-in screens (singleton `AuthChrome`): they keep the provider's brand
// whatever the desktop's accent colour is. The two shades are the brand colour mixed channel by channel
// toward black and toward white.

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

// Each channel of `color` moved `amount` (0 to 1) of the way to the same channel of `target`.
QColor mixToward(const QColor& color, const QColor& target, double amount);

class AuthChrome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    // The active tab's label and the language button's text.
    Q_PROPERTY(QColor greenDeep READ greenDeep CONSTANT)
    // The fill of the text fields and the track of the tab switch.
    Q_PROPERTY(QColor gradientSoft READ gradientSoft CONSTANT)
    // The primary button's dark tone.
    Q_PROPERTY(QColor dark READ dark CONSTANT)
    // The hero's gradient, from the top-left to the bottom-right corner.
    Q_PROPERTY(QColor heroStart READ heroStart CONSTANT)
    Q_PROPERTY(QColor heroMiddle READ heroMiddle CONSTANT)
    Q_PROPERTY(QColor heroEnd READ heroEnd CONSTANT)

public:
    explicit AuthChrome(QObject* parent = nullptr);

    static QColor brand();
    static QColor greenDeep();
    static QColor gradientSoft();
    static QColor dark();
    static QColor heroStart();
    static QColor heroMiddle();
    static QColor heroEnd();
};

} // namespace nelmo

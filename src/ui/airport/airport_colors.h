#pragma once

// The airport screens' own colours (singleton `AirportColors`): they keep the brand's look whatever the
// desktop's accent, so they are fixed rather than taken from the theme's scheme.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class AirportColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor brand MEMBER brand CONSTANT)
    // The sign-in's active tab label and language button text, and its fields' fill and tab track: the
    // brand mixed toward black and toward white.
    Q_PROPERTY(QColor brandDeep MEMBER brandDeep CONSTANT)
    Q_PROPERTY(QColor brandSoft MEMBER brandSoft CONSTANT)
    // The sign-in hero's gradient, from the top-left to the bottom-right corner.
    Q_PROPERTY(QColor heroStart MEMBER heroStart CONSTANT)
    Q_PROPERTY(QColor heroMiddle MEMBER heroMiddle CONSTANT)
    Q_PROPERTY(QColor heroEnd MEMBER heroEnd CONSTANT)
    Q_PROPERTY(QColor connecting MEMBER connecting CONSTANT)
    Q_PROPERTY(QColor protectedGreen MEMBER protectedGreen CONSTANT)
    Q_PROPERTY(QColor unprotected MEMBER unprotected CONSTANT)
    Q_PROPERTY(QColor page MEMBER page CONSTANT)
    Q_PROPERTY(QColor title MEMBER title CONSTANT)
    Q_PROPERTY(QColor description MEMBER description CONSTANT)
    Q_PROPERTY(QColor slate MEMBER slate CONSTANT)
    Q_PROPERTY(QColor dark MEMBER dark CONSTANT)
    // The unprotected shield's border before it is mixed toward the page.
    Q_PROPERTY(QColor unprotectedBorder MEMBER unprotectedBorder CONSTANT)
    Q_PROPERTY(QColor routing MEMBER routing CONSTANT)
    Q_PROPERTY(QColor takeover MEMBER takeover CONSTANT)
    Q_PROPERTY(QColor download MEMBER download CONSTANT)
    Q_PROPERTY(QColor upload MEMBER upload CONSTANT)
    Q_PROPERTY(QColor usedUp MEMBER usedUp CONSTANT)
    Q_PROPERTY(QColor notice MEMBER notice CONSTANT)
    Q_PROPERTY(QColor invite MEMBER invite CONSTANT)
    Q_PROPERTY(QColor security MEMBER security CONSTANT)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow CONSTANT)
    Q_PROPERTY(QColor white MEMBER white CONSTANT)

public:
    explicit AirportColors(QObject* parent = nullptr)
        : QObject(parent) {}

    // `amount` of the way from `from` to `to`.
    Q_INVOKABLE static QColor mix(const QColor& from, const QColor& to, double amount);

    const QColor brand{0xFF, 0x7E, 0x5F};
    const QColor brandDeep = mix(brand, Qt::black, 0.38);
    const QColor brandSoft = mix(brand, Qt::white, 0.92);
    const QColor heroStart{0x0B, 0x17, 0x22};
    const QColor heroMiddle{0x11, 0x20, 0x2E};
    const QColor heroEnd{0x0F, 0x2A, 0x26};
    const QColor connecting{0xF5, 0xA5, 0x24};
    const QColor protectedGreen{0x54, 0xC4, 0x98};
    const QColor unprotected{0xF2, 0x6A, 0x69};
    const QColor page{0xF4, 0xF7, 0xFB};
    const QColor title{0x1A, 0x22, 0x33};
    const QColor description{0x37, 0x41, 0x51};
    const QColor slate{0x64, 0x74, 0x8B};
    const QColor dark{0x0E, 0x1E, 0x2A};
    const QColor unprotectedBorder{0xF4, 0xDC, 0xE0};
    const QColor routing{0x3B, 0x82, 0xF6};
    const QColor takeover{0x8B, 0x5C, 0xF6};
    const QColor download{0x10, 0xB9, 0x81};
    const QColor upload{0x3B, 0x82, 0xF6};
    const QColor usedUp{0xEF, 0x44, 0x44};
    const QColor notice{0xF9, 0x73, 0x16};
    const QColor invite{0xE0, 0xA0, 0x2C};
    const QColor security{0x5B, 0x8D, 0xEF};
    const QColor cardShadow{0x0F, 0x17, 0x2A, 0x0D};
    const QColor white{0xFF, 0xFF, 0xFF};
};

} // namespace nelmo

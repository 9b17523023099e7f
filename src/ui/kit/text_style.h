#pragma once

// A text style as QML reads it (`Theme.textTheme.bodyMedium.font`): family, size, weight, spacing,
// line height and colour, drawn at the text scale it was made for.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct TextStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QFont font READ font CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT FINAL)
    Q_PROPERTY(double fontSize READ fontSize CONSTANT FINAL)

public:
    // Empty: the application's font.
    QString family;
    double size = 14;
    int weight = QFont::Normal;
    double letterSpacing = 0;
    // Line height as a multiple of the size; 0 leaves it to the font.
    double height = 0;
    // Invalid: the style has no colour of its own.
    QColor color;
    double textScale = 1;

    QFont font() const;
    double fontSize() const { return size * textScale; }
    // One line's height in pixels: size × height at the text scale, or the font's line spacing.
    double lineHeight() const;

    // The colour at alpha 204; unchanged without a colour.
    Q_INVOKABLE nelmo::TextStyle toLight() const;
    // The colour at alpha 153; unchanged without a colour.
    Q_INVOKABLE nelmo::TextStyle toLighter() const;
    Q_INVOKABLE nelmo::TextStyle toBold() const;
    Q_INVOKABLE nelmo::TextStyle toJetBrainsMono() const;
    // The size raised by n.
    Q_INVOKABLE nelmo::TextStyle adjustSize(int n) const;
    Q_INVOKABLE nelmo::TextStyle withColor(const QColor& newColor) const;
    Q_INVOKABLE nelmo::TextStyle withWeight(int newWeight) const;
    Q_INVOKABLE nelmo::TextStyle withSize(double newSize) const;

    bool operator==(const TextStyle&) const = default;
};

} // namespace nelmo

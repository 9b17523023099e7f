#pragma once

// A text style as QML reads it (`Theme.textTheme.bodyMedium.font`): family, size, weight, spacing,
// line height and colour, drawn at the text scale it was made for, and what a text too long for its
// width does (`elide`, `wrapMode`, which `StyledText` applies): a heading or a label keeps to its line
// and ends in an ellipsis, running text wraps.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QTextOption>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct TextStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QFont font READ font CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT FINAL)
    Q_PROPERTY(double fontSize READ fontSize CONSTANT FINAL)
    // A Qt::TextElideMode and a Text.WrapMode (the values of QTextOption::WrapMode).
    Q_PROPERTY(int elide READ elide CONSTANT FINAL)
    Q_PROPERTY(int wrapMode READ wrapMode CONSTANT FINAL)

public:
    enum class Overflow { Elide, Wrap };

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
    Overflow overflow = Overflow::Wrap;

    QFont font() const;
    double fontSize() const { return size * textScale; }
    // One line's height in pixels: size × height at the text scale, or the font's line spacing.
    double lineHeight() const;
    int elide() const { return overflow == Overflow::Elide ? Qt::ElideRight : Qt::ElideNone; }
    int wrapMode() const {
        return overflow == Overflow::Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
    }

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

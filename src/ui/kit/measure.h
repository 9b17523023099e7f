#pragma once

// Sizes at one text scale: text sizes laid out by the font, the line heights of the standard styles
// (measured once each, for lists that size their rows before laying them out) and the scaled sizes and
// spacings. The theme makes a new one whenever the text scale changes, so a QML binding that reads
// `Theme.measure` follows the scale even through the functions below.

#include "ui/kit/insets.h"
#include "ui/kit/text_style.h"
#include "ui/kit/text_theme.h"

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class Measure : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double textScale READ textScale CONSTANT)
    Q_PROPERTY(double bodySmallHeight READ bodySmallHeight CONSTANT)
    Q_PROPERTY(double bodyMediumHeight READ bodyMediumHeight CONSTANT)
    Q_PROPERTY(double titleMediumHeight READ titleMediumHeight CONSTANT)
    Q_PROPERTY(double titleSmallHeight READ titleSmallHeight CONSTANT)
    Q_PROPERTY(double labelSmallHeight READ labelSmallHeight CONSTANT)
    Q_PROPERTY(nelmo::Insets baseInfoInsets READ baseInfoInsets CONSTANT)
    Q_PROPERTY(nelmo::Insets listHeaderPadding READ listHeaderPadding CONSTANT)

public:
    explicit Measure(double textScale, QObject* parent = nullptr);

    double textScale() const { return m_textScale; }
    double bodySmallHeight() const;
    double bodyMediumHeight() const;
    double titleMediumHeight() const;
    double titleSmallHeight() const;
    double labelSmallHeight() const;
    // 16 scaled as spacing on every side.
    Insets baseInfoInsets() const;
    // 16, 24, 8, 8 (left, top, right, bottom) scaled as spacing.
    Insets listHeaderPadding() const;

    // The size of the text in the style on unbounded width: the widest line by the lines' height, at most
    // `maxLines` lines (0: all).
    Q_INVOKABLE QSizeF computeTextSize(const QString& text, const nelmo::TextStyle& style,
                                       int maxLines = 0) const;
    // A size that grows half as fast as the text.
    Q_INVOKABLE double ap(double n) const;
    // A spacing that shrinks with small text and never grows.
    Q_INVOKABLE double mAp(double n) const;
    // Height of a dashboard card spanning that many grid rows.
    Q_INVOKABLE double widgetHeight(int rows) const;

    // How many texts this measure has laid out.
    int layoutCount() const { return m_layoutCount; }

private:
    double lineHeightOf(const QString& name, const TextStyle& style) const;

    double m_textScale;
    TextTheme m_textTheme;
    mutable QHash<QString, double> m_heights;
    mutable int m_layoutCount = 0;
};

} // namespace nelmo

#pragma once

// The look of the interface as QML reads it (singleton `Theme`): the colour scheme made from the seed
// colour, the fixed colours, the text styles and measures at the text scale, the scales of spacing,
// corners and motion, derived colours and the font families. The
// theme's owner (the window's root) sets the seed and the text scale from the settings; kit components
// only read.

#include "ui/kit/color/color_scheme.h"
#include "ui/kit/color/focus_ring.h"
#include "ui/kit/measure.h"
#include "ui/kit/text_theme.h"
#include "ui/kit/theme_motion.h"
#include "ui/kit/theme_palette.h"
#include "ui/kit/theme_radius.h"
#include "ui/kit/theme_space.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Every property of the theme and its parts is final: a binding reading a property that a subclass
    // could shadow is not compiled ahead of time.
    Q_PROPERTY(QColor seedColor READ seedColor WRITE setSeedColor NOTIFY schemeChanged FINAL)
    Q_PROPERTY(nelmo::ColorScheme scheme READ scheme NOTIFY schemeChanged FINAL)
    Q_PROPERTY(nelmo::ThemePalette* palette READ palette CONSTANT FINAL)
    // primaryContainer (primary when absent) blended 30 % darker.
    Q_PROPERTY(QColor darken3PrimaryContainer READ darken3PrimaryContainer NOTIFY schemeChanged FINAL)
    // secondaryContainer (secondary when absent) blended 20 % darker.
    Q_PROPERTY(QColor darken2SecondaryContainer READ darken2SecondaryContainer NOTIFY schemeChanged FINAL)
    // The keyboard focus ring and the band between it and the control (color/focus_ring.h).
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY schemeChanged FINAL)
    Q_PROPERTY(QColor focusGap READ focusGap NOTIFY schemeChanged FINAL)
    // Kept between 0.8 and 1.4.
    Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged FINAL)
    Q_PROPERTY(nelmo::TextTheme textTheme READ textTheme NOTIFY textScaleChanged FINAL)
    Q_PROPERTY(nelmo::Measure* measure READ measure NOTIFY textScaleChanged FINAL)
    Q_PROPERTY(nelmo::ThemeSpace* space READ space CONSTANT FINAL)
    Q_PROPERTY(nelmo::ThemeRadius* radius READ radius CONSTANT FINAL)
    Q_PROPERTY(nelmo::ThemeMotion* motion READ motion CONSTANT FINAL)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT FINAL)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT FINAL)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT FINAL)
    // Height of the window's own title bar.
    Q_PROPERTY(double headerHeight READ headerHeight CONSTANT FINAL)
    // Deviation of the Gaussian blur behind sheets.
    Q_PROPERTY(double blurDeviation READ blurDeviation CONSTANT FINAL)

public:
    // No default argument: Qt 6.4 makes a default-constructible singleton with its constructor and never
    // calls create().
    explicit Theme(QObject* parent);
    // One theme per engine; the bundled fonts are registered with the first.
    static Theme* create(QQmlEngine* engine, QJSEngine*);

    QColor seedColor() const { return m_seed; }
    void setSeedColor(const QColor& seed);
    const ColorScheme& scheme() const { return m_scheme; }
    ThemePalette* palette() const { return m_palette; }
    QColor darken3PrimaryContainer() const;
    QColor darken2SecondaryContainer() const;
    QColor focusRing() const { return m_focusRing.ring; }
    QColor focusGap() const { return m_focusRing.gap; }

    double textScale() const { return m_textScale; }
    void setTextScale(double scale);
    const TextTheme& textTheme() const { return m_textTheme; }
    Measure* measure() const { return m_measure; }
    ThemeSpace* space() const { return m_space; }
    ThemeRadius* radius() const { return m_radius; }
    ThemeMotion* motion() const { return m_motion; }

    QString monoFamily() const;
    QString emojiFamily() const;
    QString iconFamily() const;
    double headerHeight() const;
    double blurDeviation() const { return 5; }

    // The colour with the alpha of the named opacity: 0, 15, 38, 77, 153, 204.
    Q_INVOKABLE QColor opacity0(const QColor& color) const;
    Q_INVOKABLE QColor opacity10(const QColor& color) const;
    Q_INVOKABLE QColor opacity15(const QColor& color) const;
    Q_INVOKABLE QColor opacity30(const QColor& color) const;
    Q_INVOKABLE QColor opacity60(const QColor& color) const;
    Q_INVOKABLE QColor opacity80(const QColor& color) const;
    Q_INVOKABLE QColor withAlpha(const QColor& color, int alpha) const;
    Q_INVOKABLE QColor blendDarken(const QColor& color, double amount) const;
    Q_INVOKABLE QColor darken(const QColor& color) const;
    // `amount` of the way from `from` to `to`, alpha included.
    Q_INVOKABLE QColor mix(const QColor& from, const QColor& to, double amount) const;
    // The colour of a log level ("debug", "info", ...), or undefined to keep the text's own colour.
    Q_INVOKABLE QVariant logLevelColor(const QString& level) const;

Q_SIGNALS:
    void schemeChanged();
    void textScaleChanged();

private:
    // The text styles and measures made again at the text scale, with the application's current font.
    void remakeTextStyles();

    QColor m_seed;
    ColorScheme m_scheme;
    color::FocusRingColors m_focusRing;
    double m_textScale = 1;
    TextTheme m_textTheme;
    QPointer<Measure> m_measure;
    // Children of the theme, constant for its life.
    ThemePalette* const m_palette = new ThemePalette(this);
    ThemeSpace* const m_space = new ThemeSpace(this);
    ThemeRadius* const m_radius = new ThemeRadius(this);
    ThemeMotion* const m_motion = new ThemeMotion(this);
};

} // namespace nelmo

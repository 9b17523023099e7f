/*
 * Keeps the colours and text measures that QML binds to in step with two inputs, the seed colour
 * and the text scale. Each setter ignores an unchanged value, rebuilds what depends on its input,
 * and then emits the one signal shared by the affected properties. A change of the application's
 * font takes the text path too. The remaining methods mostly forward to the colour and font
 * helpers.
 */
#include "ui/kit/theme.h"

#include "common/window_metrics.h"
#include "enum/enum_support.h"
#include "ui/kit/color/chrome_scheme.h"
#include "ui/kit/color/color_ext.h"
#include "ui/kit/kit_fonts.h"
#include "ui/kit/language_fonts.h"
#include "ui/kit/text_scale.h"

#include <QGuiApplication>

namespace nelmo {

// Members are initialized in declaration order, so m_seed is ready for the scheme and ring, and
// m_textScale is already 1 for the text styles and measure.
Theme::Theme(QObject* parent)
    : QObject(parent)
    , m_seed(QColor::fromRgba(color::kFallbackSeed))
    , m_scheme(color::refineColorScheme(m_seed))
    , m_focusRing(color::focusRingColors(m_seed))
    , m_textTheme(TextTheme::forScale(m_textScale))
    , m_measure(new Measure(m_textScale, this)) {
    // The text styles take the application's font families when read: a language's own font (see
    // LanguageFonts) reaches every text once the styles are read again.
    connect(qGuiApp, &QGuiApplication::fontChanged, this, &Theme::remakeTextStyles);
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    // The icon font is registered before this theme exists; the engine becomes the theme's parent.
    KitFonts::registerIconFont();
    LanguageFonts::follow();
    return new Theme(engine);
}

void Theme::setSeedColor(const QColor& seed) {
    if (seed == m_seed) {
        return;
    }
    m_seed = seed;
    m_scheme = color::refineColorScheme(seed);
    m_focusRing = color::focusRingColors(seed);
    // Emitted last, so a binding that wakes up finds seed, scheme and ring already matching.
    Q_EMIT schemeChanged();
}

QColor Theme::darken3PrimaryContainer() const {
    return color::blendDarken(
        m_scheme.primaryContainer.isValid() ? m_scheme.primaryContainer : m_scheme.primary, 0.3);
}

QColor Theme::darken2SecondaryContainer() const {
    return color::blendDarken(
        m_scheme.secondaryContainer.isValid() ? m_scheme.secondaryContainer : m_scheme.secondary, 0.2);
}

void Theme::setTextScale(double scale) {
    const double clamped = clampTextScale(scale);
    // Comparing after the clamp means that 2 followed by 3 is one change, as both become 1.4.
    if (clamped == m_textScale) {
        return;
    }
    m_textScale = clamped;
    remakeTextStyles();
}

void Theme::remakeTextStyles() {
    // On a font change these values come out the same; the signal below is what makes bindings ask
    // for font() again.
    m_textTheme = TextTheme::forScale(m_textScale);
    // Bindings still holding the previous measure finish with it before it goes.
    if (m_measure) {
        m_measure->deleteLater();
    }
    m_measure = new Measure(m_textScale, this);
    Q_EMIT textScaleChanged();
}

QString Theme::monoFamily() const {
    return KitFonts::monoFamily();
}

QString Theme::emojiFamily() const {
    return KitFonts::emojiFamily();
}

QString Theme::iconFamily() const {
    return KitFonts::iconFamily();
}

double Theme::headerHeight() const {
    return kHeaderHeight;
}

QColor Theme::opacity0(const QColor& color) const {
    return color::withAlpha(color, color::kOpacity0);
}

QColor Theme::opacity10(const QColor& color) const {
    return color::withAlpha(color, color::kOpacity10);
}

QColor Theme::opacity15(const QColor& color) const {
    return color::withAlpha(color, color::kOpacity15);
}

QColor Theme::opacity30(const QColor& color) const {
    return color::withAlpha(color, color::kOpacity30);
}

QColor Theme::opacity60(const QColor& color) const {
    return color::withAlpha(color, color::kOpacity60);
}

QColor Theme::opacity80(const QColor& color) const {
    return color::withAlpha(color, color::kOpacity80);
}

QColor Theme::withAlpha(const QColor& color, int alpha) const {
    return color::withAlpha(color, alpha);
}

QColor Theme::blendDarken(const QColor& color, double amount) const {
    return color::blendDarken(color, amount);
}

QColor Theme::darken(const QColor& color) const {
    return color::darken(color);
}

QColor Theme::mix(const QColor& from, const QColor& to, double amount) const {
    return color::mix(from, to, amount);
}

QVariant Theme::logLevelColor(const QString& level) const {
    // An unknown level and a level without a colour both end as an invalid QVariant, which QML
    // sees as undefined.
    const std::optional<LogLevel> parsed = tryFromStored<LogLevel>(level);
    const std::optional<QColor> color = parsed ? color::logLevelColor(*parsed) : std::nullopt;
    return color ? QVariant(*color) : QVariant();
}

} // namespace nelmo

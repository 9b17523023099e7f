/*
 * Measures text and scales sizes for one fixed text scale. The named height getters go through
 * lineHeightOf, which lays out a sample once with computeTextSize and then answers from a cache,
 * while the sizes and spacings are handed to the scaling functions with the stored scale.
 */
#include "ui/kit/measure.h"

#include "ui/kit/text_scale.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

namespace nelmo {

// The theme is built here from the same scale and neither changes afterwards, so cached heights
// stay valid for the object's life.
Measure::Measure(double textScale, QObject* parent)
    : QObject(parent)
    , m_textScale(textScale)
    , m_textTheme(TextTheme::forScale(textScale)) {}

double Measure::bodySmallHeight() const {
    return lineHeightOf(QStringLiteral("bodySmallHeight"), m_textTheme.bodySmall);
}

double Measure::bodyMediumHeight() const {
    return lineHeightOf(QStringLiteral("bodyMediumHeight"), m_textTheme.bodyMedium);
}

double Measure::titleMediumHeight() const {
    return lineHeightOf(QStringLiteral("titleMediumHeight"), m_textTheme.titleMedium);
}

double Measure::titleSmallHeight() const {
    return lineHeightOf(QStringLiteral("titleSmallHeight"), m_textTheme.titleSmall);
}

double Measure::labelSmallHeight() const {
    return lineHeightOf(QStringLiteral("labelSmallHeight"), m_textTheme.labelSmall);
}

double Measure::lineHeightOf(const QString& name, const TextStyle& style) const {
    // The key is the name alone, not the style, so each name must go with just one style.
    const auto cached = m_heights.constFind(name);
    if (cached != m_heights.constEnd()) {
        return *cached;
    }
    const double height = computeTextSize(QStringLiteral("X"), style).height();
    m_heights.insert(name, height);
    return height;
}

Insets Measure::baseInfoInsets() const {
    const double inset = mAp(16);
    return {inset, inset, inset, inset};
}

Insets Measure::listHeaderPadding() const {
    return {mAp(16), mAp(24), mAp(8), mAp(8)};
}

QSizeF Measure::computeTextSize(const QString& text, const TextStyle& style, int maxLines) const {
    ++m_layoutCount;
    const QFontMetricsF metrics(style.font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Lines past the limit add neither height nor width: three lines limited to 2 at a line height
    // of 20 give 40. An empty text still splits into one empty line, so it is one line high and 0
    // wide.
    const qsizetype count = maxLines > 0 ? std::min<qsizetype>(lines.size(), maxLines) : lines.size();
    double width = 0;
    for (qsizetype i = 0; i < count; ++i) {
        width = std::max(width, metrics.horizontalAdvance(lines[i]));
    }
    return {width, double(count) * style.lineHeight()};
}

double Measure::ap(double n) const {
    return sizeScaled(n, m_textScale);
}

double Measure::mAp(double n) const {
    return spacingScaled(n, m_textScale);
}

double Measure::widgetHeight(int rows) const {
    // The qualification is needed because the member of the same name hides the free function.
    return nelmo::widgetHeight(rows, m_textScale);
}

} // namespace nelmo

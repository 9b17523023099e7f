#pragma once

// Emoji sequences measured and drawn once per process. Qt 6.4 decodes the PNG of a colour glyph every
// time a layout asks for its advance and again whenever it is drawn, which made laying out and painting
// proxy names (nearly all of them start with a flag) the largest cost of scrolling the proxies list. An
// emoji is measured once per font and drawn once per font, colour and scale into an image, which text
// then places where the emoji stands.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTextLayout>

namespace nelmo {

// A line width no text reaches.
inline constexpr double kUnboundedLineWidth = 1e6;

// Lays a layout out as one line, without wrapping.
void layOutOneLine(QTextLayout& layout);

// Where an emoji's image sits on its line: the width it takes and its extent around the baseline.
struct EmojiMetrics {
    double advance = 0;
    double ascent = 0;
    double descent = 0;
};

class EmojiGlyphs {
public:
    // The metrics of one emoji sequence in the emoji font of a text in `font`.
    static EmojiMetrics metrics(const QString& emoji, const QFont& font);
    // The sequence drawn in the emoji font of a text in `font`, its top left at the top of its line box
    // and its baseline at `ascent`; `scale` is the painter's scale to device pixels, `color` draws what
    // the emoji font lacks.
    static QImage image(const QString& emoji, const QFont& font, const QColor& color, double scale);
};

} // namespace nelmo

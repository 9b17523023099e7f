/*
 * Lays out and paints a text item in which emoji are images placed over hidden placeholder
 * characters. A setter stores its value, signals it and, unless just the colour changed, has
 * layOut run if the item is complete. layOut rebuilds the placeholder text, stacks the lines and,
 * where the text is cut, may have elideLastLine prepare a separate layout for the last line. paint
 * works from these stored results, so a change to the text, font, width or line limit has to pass
 * through layOut first.
 */
#include "ui/kit/text/emoji_text.h"

#include "ui/kit/kit_fonts.h"
#include "ui/kit/text/emoji_glyphs.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <cmath>

namespace nelmo {

namespace {

// Places a laid out line with its top at `top`, its baseline low enough for the emoji on it (the emoji
// font reaches higher and lower than most); gives the top of the next line.
double placeLine(QTextLine& line, double top, const QList<PlacedEmoji>& emoji) {
    const qsizetype start = line.textStart();
    const qsizetype end = start + line.textLength();
    double ascent = line.ascent();
    double descent = line.descent();
    bool withEmoji = false;
    for (const PlacedEmoji& each : emoji) {
        if (each.position >= start && each.position < end) {
            withEmoji = true;
            ascent = std::max(ascent, each.metrics.ascent);
            descent = std::max(descent, each.metrics.descent);
        }
    }
    // The baseline goes to top + ascent. With text reaching 12 up and 4 down and an emoji reaching
    // 15 up and 5 down, the line starts at top + 3 and the next one at top + 20.
    line.setPosition(QPointF(0, top + ascent - line.ascent()));
    return top + (withEmoji ? std::ceil(ascent + descent) : line.height());
}

// Draws the emoji of the first `lines` lines at their placeholders.
void drawEmoji(QPainter& painter, const QTextLayout& layout, int lines, const QList<PlacedEmoji>& emoji,
               const QFont& font, const QColor& color) {
    const double scale = painter.deviceTransform().m11();
    for (const PlacedEmoji& each : emoji) {
        const QTextLine line = layout.lineForTextPosition(int(each.position));
        // Emoji past the last line laid out have no valid line, and those on a line the caller
        // draws from another layout are left to that call.
        if (!line.isValid() || line.lineNumber() >= lines) {
            continue;
        }
        // In right-to-left text the cursor before a character stands to its right, so the smaller
        // x is the left edge.
        const double left =
            std::min(line.cursorToX(int(each.position)), line.cursorToX(int(each.position) + 1));
        const double top = line.y() + line.ascent() - each.metrics.ascent;
        painter.drawImage(QPointF(std::round(left), std::round(top)),
                          EmojiGlyphs::image(each.emoji, font, color, scale));
    }
}

// [start, end) without white space at either end.
std::pair<qsizetype, qsizetype> trimmedRange(const QString& text, qsizetype start, qsizetype end) {
    while (start < end && text.at(start).isSpace()) {
        ++start;
    }
    while (end > start && text.at(end - 1).isSpace()) {
        --end;
    }
    return {start, end};
}

} // namespace

EmojiText::EmojiText(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

EmojiText::~EmojiText() = default;

void EmojiText::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // Listeners of this signal still see the previous lineCount and truncated; layoutChanged is
    // sent once layOut has set the new ones.
    Q_EMIT textChanged();
    relayout();
}

void EmojiText::setFont(const QFont& font) {
    if (font == m_font) {
        return;
    }
    m_font = font;
    Q_EMIT fontChanged();
    relayout();
}

void EmojiText::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void EmojiText::setMaxLines(int lines) {
    if (lines == m_maxLines) {
        return;
    }
    m_maxLines = lines;
    Q_EMIT maxLinesChanged();
    relayout();
}

void EmojiText::setElide(bool elide) {
    if (elide == m_elide) {
        return;
    }
    m_elide = elide;
    Q_EMIT elideChanged();
    relayout();
}

void EmojiText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Line breaks depend on the width, not the height. layOut sets the implicit size near its end,
    // which can resize the item and lead back here; an unchanged width stops the cycle.
    if (newGeometry.width() != oldGeometry.width()) {
        relayout();
    }
}

void EmojiText::componentComplete() {
    QQuickPaintedItem::componentComplete();
    layOut();
}

void EmojiText::relayout() {
    if (isComponentComplete()) {
        layOut();
    }
}

void EmojiText::layOut() {
    // Hard breaks become line separators, which a text layout breaks at.
    QString text = m_text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_content = EmojiPlaceholders(text, m_font);
    const QString& shaped = m_content.text();

    const bool bounded = width() > 0;
    m_layout = m_content.layout(0, shaped.size());
    QTextOption option;
    option.setWrapMode(bounded ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    double top = 0;
    double lastTop = 0;
    double widest = 0;
    int lines = 0;
    qsizetype shownEnd = 0;
    bool wrapped = false;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(bounded ? width() : kUnboundedLineWidth);
        lastTop = top;
        top = placeLine(line, top, m_content.emoji());
        widest = std::max(widest, line.naturalTextWidth());
        shownEnd = line.textStart() + line.textLength();
        // A line that stops short of the end without a line separator was broken by the width. The
        // size test comes first, so an empty text does not read index -1.
        wrapped = wrapped || (shownEnd < shaped.size() && shaped.at(shownEnd - 1) != QChar::LineSeparator);
        // The count is at least 1 here, so a limit of 0 is never met and the whole text is laid
        // out.
        if (++lines == m_maxLines) {
            break;
        }
    }
    m_layout->endLayout();

    m_lineCount = lines;
    m_truncated = shownEnd < shaped.size();
    m_elidedLine.reset();
    m_elidedEmoji.clear();
    m_elidedText.clear();
    // Without a width there is nothing to fit an ellipsis into, so the surplus lines are merely
    // left out.
    if (m_truncated && m_elide && lines > 0 && bounded) {
        elideLastLine(m_layout->lineAt(lines - 1).textStart(), lastTop);
    }
    // Lines broken only where the text breaks them are as wide as the text wants to be.
    setImplicitSize(wrapped || m_truncated ? unwrappedWidth() : widest, top);
    Q_EMIT layoutChanged();
    update();
}

// Lays out the whole text afresh, including lines beyond the limit. A text 300 wide that was
// wrapped at 200 gives 300; giving the wrapped width instead would keep an item sized by its
// implicit width from growing back.
double EmojiText::unwrappedWidth() const {
    const auto unwrapped = m_content.layout(0, m_content.text().size());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    unwrapped->setTextOption(option);
    unwrapped->beginLayout();
    double widest = 0;
    for (QTextLine line = unwrapped->createLine(); line.isValid(); line = unwrapped->createLine()) {
        line.setLineWidth(kUnboundedLineWidth);
        widest = std::max(widest, line.naturalTextWidth());
    }
    unwrapped->endLayout();
    return widest;
}

void EmojiText::elideLastLine(qsizetype rest, double top) {
    const QString& shaped = m_content.text();
    const QString ellipsis(QChar(0x2026));
    // Cuts between characters as the user sees them; the longest start that fits wins.
    QList<qsizetype> cuts;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, QStringView(shaped).mid(rest).toString());
    for (qsizetype cut = graphemes.toNextBoundary(); cut > 0; cut = graphemes.toNextBoundary()) {
        cuts.append(rest + cut);
    }
    // Starts with the ellipsis alone, which is what remains if no cut fits.
    std::pair<qsizetype, qsizetype> best{rest, rest};
    std::unique_ptr<QTextLayout> bestLine = m_content.layout(rest, rest, ellipsis);
    layOutOneLine(*bestLine);
    qsizetype low = 0;
    qsizetype high = cuts.size() - 1;
    // Binary search over the cuts: with 10 of them, index 4 is tried first, then 7 if it fits or 1
    // if it does not.
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        const auto candidate = trimmedRange(shaped, rest, cuts[middle]);
        auto line = m_content.layout(candidate.first, candidate.second, ellipsis);
        layOutOneLine(*line);
        if (line->lineAt(0).naturalTextWidth() <= width()) {
            best = candidate;
            bestLine = std::move(line);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // These positions count from best.first, where the text of bestLine begins, so they can be
    // looked up in that layout when painting.
    m_elidedEmoji = m_content.emojiBetween(best.first, best.second);
    QTextLine line = bestLine->lineAt(0);
    placeLine(line, top, m_elidedEmoji);
    m_elidedLine = std::move(bestLine);
    m_elidedText = m_content.original(best.first, best.second) + ellipsis;
}

void EmojiText::paint(QPainter* painter) {
    if (!m_layout) {
        return;
    }
    painter->setPen(m_color);
    painter->setClipRect(QRectF(0, 0, width(), height()));
    // The elided layout takes the place of the last line, so that line and its emoji are skipped
    // in the full layout.
    const int plainLines = m_elidedLine ? m_lineCount - 1 : m_lineCount;
    for (int i = 0; i < plainLines; ++i) {
        m_layout->lineAt(i).draw(painter, QPointF(0, 0));
    }
    drawEmoji(*painter, *m_layout, plainLines, m_content.emoji(), m_content.font(), m_color);
    if (m_elidedLine) {
        m_elidedLine->lineAt(0).draw(painter, QPointF(0, 0));
        drawEmoji(*painter, *m_elidedLine, 1, m_elidedEmoji, m_content.font(), m_color);
    }
}

} // namespace nelmo

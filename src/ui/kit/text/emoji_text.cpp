#include "ui/kit/text/emoji_text.h"

#include "ui/kit/kit_fonts.h"
#include "ui/kit/text/emoji_spans.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace nelmo {

namespace {

// A layout of the text in the font with its emoji in the emoji font, not yet laid out into lines.
std::unique_ptr<QTextLayout> emojiLayout(const QString& text, const QFont& font) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QFont emojiFont = font;
    emojiFont.setFamilies({KitFonts::emojiFamily()});
    QList<QTextLayout::FormatRange> formats;
    int position = 0;
    for (const TextSpan& span : splitEmoji(text)) {
        if (span.emoji) {
            QTextLayout::FormatRange range;
            range.start = position;
            range.length = int(span.text.size());
            range.format.setFont(emojiFont);
            formats.append(range);
        }
        position += int(span.text.size());
    }
    layout->setFormats(formats);
    return layout;
}

// A line width no text reaches.
constexpr double kUnbounded = 1e6;

// One unwrapped line of the text; its width is naturalTextWidth().
std::unique_ptr<QTextLayout> singleLine(const QString& text, const QFont& font) {
    auto layout = emojiLayout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine().setLineWidth(kUnbounded);
    layout->endLayout();
    return layout;
}

// The longest start of `rest` (cut between characters as the user sees them) that fits the width with
// an ellipsis after it.
QString elidedToWidth(const QString& rest, const QFont& font, double width) {
    const QString ellipsis(QChar(0x2026));
    QList<qsizetype> cuts;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, rest);
    for (qsizetype cut = graphemes.toNextBoundary(); cut > 0; cut = graphemes.toNextBoundary()) {
        cuts.append(cut);
    }
    qsizetype low = 0;
    qsizetype high = cuts.size() - 1;
    QString best = ellipsis;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        const QString candidate = rest.left(cuts[middle]).trimmed() + ellipsis;
        if (singleLine(candidate, font)->lineAt(0).naturalTextWidth() <= width) {
            best = candidate;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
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
    if (newGeometry.width() != oldGeometry.width()) {
        relayout();
    }
}

void EmojiText::relayout() {
    // Hard breaks become line separators, which a text layout breaks at.
    QString text = m_text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);

    double naturalWidth = 0;
    {
        auto unwrapped = emojiLayout(text, m_font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        unwrapped->setTextOption(option);
        unwrapped->beginLayout();
        for (QTextLine line = unwrapped->createLine(); line.isValid(); line = unwrapped->createLine()) {
            line.setLineWidth(kUnbounded);
            naturalWidth = std::max(naturalWidth, line.naturalTextWidth());
        }
        unwrapped->endLayout();
    }

    const bool bounded = width() > 0;
    m_layout = emojiLayout(text, m_font);
    QTextOption option;
    option.setWrapMode(bounded ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    double y = 0;
    int lines = 0;
    int shownEnd = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(bounded ? width() : kUnbounded);
        line.setPosition(QPointF(0, y));
        y += line.height();
        shownEnd = line.textStart() + line.textLength();
        if (++lines == m_maxLines) {
            break;
        }
    }
    m_layout->endLayout();

    m_lineCount = lines;
    m_truncated = shownEnd < text.size();
    m_elidedLine.reset();
    m_elidedText.clear();
    if (m_truncated && m_elide && lines > 0 && bounded) {
        const QTextLine last = m_layout->lineAt(lines - 1);
        m_elidedText = elidedToWidth(text.mid(last.textStart()), m_font, width());
        m_elidedLine = singleLine(m_elidedText, m_font);
        m_elidedLineY = last.y();
    }
    setImplicitSize(naturalWidth, y);
    Q_EMIT layoutChanged();
    update();
}

void EmojiText::paint(QPainter* painter) {
    if (!m_layout) {
        return;
    }
    painter->setPen(m_color);
    painter->setClipRect(QRectF(0, 0, width(), height()));
    const int plainLines = m_elidedLine ? m_lineCount - 1 : m_lineCount;
    for (int i = 0; i < plainLines; ++i) {
        m_layout->lineAt(i).draw(painter, QPointF(0, 0));
    }
    if (m_elidedLine) {
        m_elidedLine->draw(painter, QPointF(0, m_elidedLineY));
    }
}

} // namespace nelmo

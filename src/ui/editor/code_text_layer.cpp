#include "ui/editor/code_text_layer.h"

#include "ui/editor/visible_blocks.h"
#include "ui/kit/text/emoji_glyphs.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace nelmo {

namespace {

// Shaping the lines that come into view may take this much of a frame; the lines left wait for the next.
constexpr qint64 kShapingBudgetNs = 4'000'000;

// A layout keeps the glyphs of the lines shaped in it until it is laid out again or drawn whole. Drawn
// whole with a clip above its first line, it draws nothing and lets them go.
void releaseShaping(const QTextLayout& layout) {
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&pixel);
    layout.draw(&painter, -layout.position(), {}, QRectF(0, -2, 1, 1));
}

bool hasRightToLeft(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(character)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

CodeTextLayer::CodeTextLayer(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    m_nextLines.setSingleShot(true);
    m_nextLines.setInterval(0);
    connect(&m_nextLines, &QTimer::timeout, this, &CodeTextLayer::refresh);
}

void CodeTextLayer::setTextArea(QQuickItem* area) {
    if (m_textArea != area) {
        m_textArea = area;
        stopTextAreaDrawing();
        Q_EMIT textAreaChanged();
    }
}

void CodeTextLayer::stopTextAreaDrawing() {
    if (m_textArea) {
        m_textArea->setFlag(QQuickItem::ItemHasContents, false);
    }
}

void CodeTextLayer::setTextDocument(QQuickTextDocument* document) {
    if (m_textDocument == document) {
        return;
    }
    if (m_textDocument && m_textDocument->textDocument()) {
        disconnect(m_textDocument->textDocument(), nullptr, this, nullptr);
        disconnect(m_textDocument->textDocument()->documentLayout(), nullptr, this, nullptr);
    }
    m_lines.clear();
    m_shaped.clear();
    m_textDocument = document;
    if (QTextDocument* text = document ? document->textDocument() : nullptr) {
        // An edit may take blocks, and the layouts the last frame drew, away: the next frame looks again
        // before it draws, even when the edit's layout reports no change to draw.
        connect(text, &QTextDocument::contentsChange, this, &CodeTextLayer::refresh);
        connect(text, &QTextDocument::documentLayoutChanged, this, [this, text] { followLayoutOf(*text); });
        followLayoutOf(*text);
    }
    Q_EMIT textDocumentChanged();
    refresh();
}

void CodeTextLayer::followLayoutOf(const QTextDocument& text) {
    // The layout reports every change it lays out, after an edit, after colouring and while an input
    // method composes.
    connect(text.documentLayout(), &QAbstractTextDocumentLayout::update, this, &CodeTextLayer::refresh);
    refresh();
}

void CodeTextLayer::setFont(const QFont& font) {
    if (m_font != font) {
        m_font = font;
        m_fallbackEmoji.reset();
        Q_EMIT fontChanged();
        refresh();
    }
}

void CodeTextLayer::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
        update();
    }
}

void CodeTextLayer::setSelectionColor(const QColor& color) {
    if (m_selectionColor != color) {
        m_selectionColor = color;
        Q_EMIT selectionColorChanged();
        update();
    }
}

void CodeTextLayer::setSelectionStart(int position) {
    if (m_selectionStart != position) {
        m_selectionStart = position;
        Q_EMIT selectionStartChanged();
        update();
    }
}

void CodeTextLayer::setSelectionEnd(int position) {
    if (m_selectionEnd != position) {
        m_selectionEnd = position;
        Q_EMIT selectionEndChanged();
        update();
    }
}

void CodeTextLayer::setTextOrigin(const QPointF& origin) {
    if (m_textOrigin != origin) {
        m_textOrigin = origin;
        Q_EMIT textOriginChanged();
        refresh();
    }
}

void CodeTextLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    refresh();
}

void CodeTextLayer::refresh() {
    // Once a frame however often it is asked: colouring a whole document reports every block.
    polish();
}

void CodeTextLayer::updatePolish() {
    stopTextAreaDrawing();
    LookPass pass;
    // An edit may have taken some of these layouts away: they are only compared, never followed.
    for (const DrawnLine& drawn : std::as_const(m_lines)) {
        pass.drawnBefore.insert({drawn.layout, drawn.index});
    }
    m_lines.clear();
    m_emoji.clear();
    QTextDocument* text = m_textDocument ? m_textDocument->textDocument() : nullptr;
    if (text && width() > 0 && height() > 0) {
        if (!m_fallbackEmoji) {
            m_fallbackEmoji.emplace(m_font);
        }
        // The layer's top left in the document's coordinates.
        pass.origin = position() - m_textOrigin;
        pass.area = QRectF(pass.origin, size());
        forEachBlockBetween(
            *text, pass.area.top(), pass.area.bottom(),
            [&](const QTextBlock& block, const QRectF& box) { takeLinesOf(block, box, pass); });
        if (pass.linesLeft) {
            m_nextLines.start();
        }
    }
    releaseShapingOutside(pass.visible);
    Q_EMIT drawnChanged();
    update();
}

void CodeTextLayer::takeLinesOf(const QTextBlock& block, const QRectF& box, LookPass& pass) {
    QTextLayout* lines = block.layout();
    if (!lines) {
        return;
    }
    pass.visible.append(lines);
    // The layout's own text: an input method's composition stands in it, not in the block's.
    QString blockText = block.text();
    const int composeFrom = lines->preeditAreaPosition();
    const int composeLength = int(lines->preeditAreaText().size());
    if (composeFrom >= 0) {
        blockText.insert(composeFrom, lines->preeditAreaText());
    }
    for (int index = 0; index < lines->lineCount(); ++index) {
        const QTextLine line = lines->lineAt(index);
        const qreal top = box.top() + line.y();
        if (top > pass.area.bottom()) {
            break;
        }
        if (top + line.height() < pass.area.top()) {
            continue;
        }
        // Lines drawn before stay drawn whatever they cost (after an edit their block is laid out, and
        // shaped, again whole); new lines wait while the frame's share is spent.
        const bool isNew = !pass.drawnBefore.contains({lines, index});
        if (isNew && pass.spentOnNewLines > kShapingBudgetNs) {
            pass.linesLeft = true;
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        // Shapes the line once: it keeps its glyphs while it stays in view.
        line.cursorToX(line.textStart());
        const DrawnLine drawn{.layout = lines,
                              .index = index,
                              .blockPosition = block.position(),
                              .blockCorner = box.topLeft() - pass.origin,
                              .composeFrom = composeFrom,
                              .composeLength = composeLength};
        m_lines.append(drawn);
        appendEmojiOf(drawn, blockText);
        if (isNew) {
            pass.spentOnNewLines += clock.nsecsElapsed();
        }
    }
}

void CodeTextLayer::appendEmojiOf(const DrawnLine& drawn, QStringView blockText) {
    const QTextLine line = drawn.layout->lineAt(drawn.index);
    const QStringView lineText = blockText.mid(line.textStart(), line.textLength());
    // Finding where an emoji stands walks the line up to it; on a line read left to right only the
    // characters between the layer's edges are looked at.
    int firstInView = line.textStart();
    int lastInView = line.textStart() + line.textLength();
    if (!hasRightToLeft(lineText)) {
        firstInView = line.xToCursor(-drawn.blockCorner.x());
        lastInView = line.xToCursor(width() - drawn.blockCorner.x());
    }
    for (const EmojiRange& emoji : m_fallbackEmoji->in(lineText)) {
        const int start = line.textStart() + int(emoji.start);
        const int end = start + int(emoji.length);
        if (end < firstInView || start > lastInView) {
            continue;
        }
        // The composition is not coloured: the text draws its emoji itself.
        if (end > drawn.composeFrom && start < drawn.composeFrom + drawn.composeLength) {
            continue;
        }
        // Right to left a sequence's end stands left of its start.
        const auto [left, right] = std::minmax(line.cursorToX(start), line.cursorToX(end));
        const QRectF place(drawn.blockCorner.x() + left, drawn.blockCorner.y() + line.y(), right - left,
                           line.height());
        if (place.intersects(QRectF(QPointF(), size()))) {
            m_emoji.append({lineText.mid(emoji.start, emoji.length).toString(), place});
        }
    }
}

void CodeTextLayer::releaseShapingOutside(const QList<QTextLayout*>& visible) {
    QList<QTextLayout*> gone;
    for (QTextLayout* layout : std::as_const(m_shaped)) {
        if (!visible.contains(layout)) {
            gone.append(layout);
        }
    }
    m_shaped = visible;
    QTextDocument* text = m_textDocument ? m_textDocument->textDocument() : nullptr;
    // A layout that went with its block is no longer the document's: only those still there are touched.
    for (QTextBlock block = text ? text->begin() : QTextBlock(); block.isValid() && !gone.isEmpty();
         block = block.next()) {
        if (gone.removeOne(block.layout())) {
            releaseShaping(*block.layout());
        }
    }
}

void CodeTextLayer::paintSelection(QPainter& painter, const DrawnLine& drawn) const {
    const QTextLine line = drawn.layout->lineAt(drawn.index);
    // A block's lines but its last end in the separator before the next line: the line's break, which a
    // selection going on past it shows as a space after the text.
    const bool endsInSeparator = drawn.index + 1 < drawn.layout->lineCount();
    const int breakAt = line.textStart() + line.textLength() - (endsInSeparator ? 1 : 0);
    const int selectionFrom = drawn.layoutPositionOf(m_selectionStart);
    const int selectionTo = drawn.layoutPositionOf(m_selectionEnd);
    const int from = std::max(selectionFrom, line.textStart());
    const int to = std::min(selectionTo, breakAt);
    const bool breakSelected = selectionFrom <= breakAt && selectionTo > breakAt;
    if (from > to || (from == to && !breakSelected)) {
        return;
    }
    const auto [left, right] = std::minmax(line.cursorToX(from), line.cursorToX(to));
    const qreal lineBreak = breakSelected ? QFontMetricsF(m_font).averageCharWidth() : 0;
    painter.fillRect(QRectF(drawn.blockCorner.x() + left, drawn.blockCorner.y() + line.y(),
                            right - left + lineBreak, line.height()),
                     m_selectionColor);
}

void CodeTextLayer::paint(QPainter* painter) {
    if (m_selectionStart < m_selectionEnd) {
        for (const DrawnLine& drawn : std::as_const(m_lines)) {
            paintSelection(*painter, drawn);
        }
    }
    painter->setPen(m_color);
    for (const DrawnLine& drawn : std::as_const(m_lines)) {
        drawn.layout->lineAt(drawn.index).draw(painter, drawn.blockCorner);
    }
    const double scale = painter->deviceTransform().m11();
    for (const ShownEmoji& shown : std::as_const(m_emoji)) {
        const QImage image = EmojiGlyphs::image(shown.emoji, m_font, m_color, scale);
        const QSizeF natural = image.deviceIndependentSize();
        if (natural.isEmpty()) {
            continue;
        }
        // The emoji font's lines are taller than the text's: the image shrinks to the place kept for it.
        const qreal fit =
            std::min({1.0, shown.box.width() / natural.width(), shown.box.height() / natural.height()});
        const QSizeF drawn = natural * fit;
        const QPointF corner(shown.box.center().x() - drawn.width() / 2,
                             shown.box.center().y() - drawn.height() / 2);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, fit < 1.0);
        painter->drawImage(QRectF(corner, drawn), image);
    }
}

} // namespace nelmo

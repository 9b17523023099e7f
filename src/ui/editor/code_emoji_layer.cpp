/*
 * Finds the emoji to be drawn in the part of a text document this item covers and paints them as
 * images. Changes of the document's layout, the font, the text's origin or the item's geometry
 * only ask for a polish; updatePolish() then gathers the emoji with their places and asks for a
 * repaint if the list differs from the last one. paint() works from that list and does not read
 * the document. The document's layout has to be in place before setTextDocument(), which connects
 * to the one it finds.
 */
#include "ui/editor/code_emoji_layer.h"

#include "ui/kit/text/emoji_glyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace nelmo {

CodeEmojiLayer::CodeEmojiLayer(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void CodeEmojiLayer::setTextDocument(QQuickTextDocument* document) {
    if (m_textDocument == document) {
        return;
    }
    if (m_textDocument && m_textDocument->textDocument()) {
        disconnect(m_textDocument->textDocument(), nullptr, this, nullptr);
        disconnect(m_textDocument->textDocument()->documentLayout(), nullptr, this, nullptr);
    }
    m_textDocument = document;
    if (QTextDocument* text = document ? document->textDocument() : nullptr) {
        // The layout reports every change it lays out, after an edit and after colouring.
        connect(text->documentLayout(), &QAbstractTextDocumentLayout::update, this, &CodeEmojiLayer::refresh);
    }
    Q_EMIT textDocumentChanged();
    refresh();
}

void CodeEmojiLayer::setFont(const QFont& font) {
    if (m_font != font) {
        m_font = font;
        // Built for the old font; visibleEmoji() makes a new one when it next needs it.
        m_fallbackEmoji.reset();
        Q_EMIT fontChanged();
        refresh();
    }
}

void CodeEmojiLayer::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
        // The colour is no part of a ShownEmoji, so updatePolish() would see no difference: the
        // repaint is asked for directly.
        update();
    }
}

void CodeEmojiLayer::setTextOrigin(const QPointF& origin) {
    if (m_textOrigin != origin) {
        m_textOrigin = origin;
        Q_EMIT textOriginChanged();
        refresh();
    }
}

void CodeEmojiLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    refresh();
}

void CodeEmojiLayer::refresh() {
    // Once a frame however often it is asked: colouring a whole document reports every block.
    polish();
}

void CodeEmojiLayer::updatePolish() {
    QList<ShownEmoji> visible = visibleEmoji();
    if (visible == m_shown) {
        return;
    }
    m_shown = std::move(visible);
    Q_EMIT shownChanged();
    update();
}

QList<CodeEmojiLayer::ShownEmoji> CodeEmojiLayer::visibleEmoji() {
    QList<ShownEmoji> visible;
    QTextDocument* text = m_textDocument ? m_textDocument->textDocument() : nullptr;
    if (!text || width() <= 0 || height() <= 0) {
        return visible;
    }
    if (!m_fallbackEmoji) {
        m_fallbackEmoji.emplace(m_font);
    }
    // The layer's top left in the document's coordinates.
    const QPointF origin = position() - m_textOrigin;
    // With the layer at y = 300 and the text's origin at y = 8, the area begins at 292, and an
    // emoji at 310 in the document is kept at 18 in the layer.
    const QRectF area(origin, size());
    QAbstractTextDocumentLayout* layout = text->documentLayout();
    // Fuzzy, so that a point beside or beyond the text still gives the nearest block to start
    // from.
    const int first = layout->hitTest(QPointF(1, std::max<qreal>(0, area.top())), Qt::FuzzyHit);
    for (QTextBlock block = text->findBlock(std::max(0, first)); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() > area.bottom()) {
            break;
        }
        const QTextLayout* lines = block.layout();
        if (box.bottom() < area.top() || !lines) {
            continue;
        }
        // The layout's own text: an input method's composition stands in it, not in the block's.
        QString blockText = block.text();
        const int composeFrom = lines->preeditAreaPosition();
        const int composeTo = composeFrom + int(lines->preeditAreaText().size());
        // Without a composition the position is -1 and composeTo is -1 as well, so the overlap
        // test below drops no emoji.
        if (composeFrom >= 0) {
            blockText.insert(composeFrom, lines->preeditAreaText());
        }
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            const qreal top = box.top() + line.y();
            if (top > area.bottom()) {
                break;
            }
            if (top + line.height() < area.top()) {
                continue;
            }
            const QStringView lineText = QStringView(blockText).mid(line.textStart(), line.textLength());
            for (const EmojiRange& emoji : m_fallbackEmoji->in(lineText)) {
                // Ranges count from the line's start: in a line that begins at 40, an emoji at 3
                // of length 2 spans 43 to 45.
                const int start = line.textStart() + int(emoji.start);
                const int end = start + int(emoji.length);
                // The composition is not coloured: the text draws its emoji itself.
                if (end > composeFrom && start < composeTo) {
                    continue;
                }
                // Right to left a sequence's end stands left of its start.
                const auto [left, right] = std::minmax(line.cursorToX(start), line.cursorToX(end));
                const QRectF place(box.left() + left, top, right - left, line.height());
                if (place.intersects(area)) {
                    // The string is copied out, as lineText only views the local blockText.
                    visible.append(
                        {lineText.mid(emoji.start, emoji.length).toString(), place.translated(-origin)});
                }
            }
        }
    }
    return visible;
}

void CodeEmojiLayer::paint(QPainter* painter) {
    // The image is asked for at the device's scale; the sizes below are in device-independent
    // units.
    const double scale = painter->deviceTransform().m11();
    for (const ShownEmoji& shown : std::as_const(m_shown)) {
        const QImage image = EmojiGlyphs::image(shown.emoji, m_font, m_color, scale);
        const QSizeF natural = image.deviceIndependentSize();
        if (natural.isEmpty()) {
            continue;
        }
        // The emoji font's lines are taller than the text's: the image shrinks to the place kept for it.
        const qreal fit =
            std::min({1.0, shown.box.width() / natural.width(), shown.box.height() / natural.height()});
        // An image of 20 by 24 in a place of 18 by 18 gets min(1, 0.9, 0.75) = 0.75 and is drawn
        // 15 by 18, centred; a smaller image is not enlarged.
        const QSizeF drawn = natural * fit;
        const QPointF corner(shown.box.center().x() - drawn.width() / 2,
                             shown.box.center().y() - drawn.height() / 2);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, fit < 1.0);
        painter->drawImage(QRectF(corner, drawn), image);
    }
}

} // namespace nelmo

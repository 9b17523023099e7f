/*
 * Paints line numbers and fold markers beside a text document and sets its own implicit width to
 * fit the numbers. Each setter stores its value, signals the change and asks for a repaint; edits
 * and reports of the document's layout ask for one too, so paint() works everything out from the
 * current scroll place and keeps nothing between calls. The width is worked out apart from
 * painting, when the document, its text or the font changes, and is set again only if the number
 * of digits is new or the font has changed.
 */
#include "ui/editor/code_gutter.h"

#include "ui/editor/code_document.h"
#include "ui/editor/fold_markers.h"
#include "ui/editor/visible_blocks.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>

namespace nelmo {

namespace {

// Space between the numbers and the markers, and before the numbers.
constexpr qreal kNumberGap = 8;

void drawFoldMarker(QPainter& painter, const QRectF& box, const QColor& color) {
    // In a box of 20 by 20 at the origin, half is 4 and the stroke runs from (6, 8) down to (10,
    // 12) and up to (14, 8).
    const QPointF middle = box.center();
    const qreal half = std::min(box.width(), box.height()) / 5;
    QPainterPath chevron;
    chevron.moveTo(middle.x() - half, middle.y() - half / 2);
    chevron.lineTo(middle.x(), middle.y() + half / 2);
    chevron.lineTo(middle.x() + half, middle.y() - half / 2);
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

} // namespace

CodeGutter::CodeGutter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    // Gives the item a width for two digits before it has a document.
    updateWidth();
}

void CodeGutter::setTextDocument(QQuickTextDocument* document) {
    if (m_textDocument == document) {
        return;
    }
    // The guarded pointer is null once the document is gone, and then there is nothing to
    // disconnect from.
    if (m_textDocument && m_textDocument->textDocument()) {
        disconnect(m_textDocument->textDocument(), nullptr, this, nullptr);
        disconnect(m_textDocument->textDocument()->documentLayout(), nullptr, this, nullptr);
    }
    m_textDocument = document;
    if (QTextDocument* text = document ? document->textDocument() : nullptr) {
        connect(text, &QTextDocument::contentsChanged, this, [this] { update(); });
        connect(text, &QTextDocument::contentsChanged, this, &CodeGutter::updateWidth);
        // Replacing the layout deletes the old one and its connections with it, so following the
        // new one is enough.
        connect(text, &QTextDocument::documentLayoutChanged, this, [this, text] { followLayoutOf(*text); });
        followLayoutOf(*text);
    }
    Q_EMIT textDocumentChanged();
    updateWidth();
    update();
}

void CodeGutter::followLayoutOf(const QTextDocument& text) {
    connect(text.documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] { update(); });
    update();
}

void CodeGutter::setLanguages(const QStringList& languages) {
    if (m_languages != languages) {
        m_languages = languages;
        Q_EMIT languagesChanged();
        update();
    }
}

void CodeGutter::setContentY(qreal y) {
    // The comparison is relative: from 0, any other value counts as a change.
    if (!qFuzzyCompare(m_contentY, y)) {
        m_contentY = y;
        Q_EMIT contentYChanged();
        update();
    }
}

void CodeGutter::setTopPadding(qreal padding) {
    if (!qFuzzyCompare(m_topPadding, padding)) {
        m_topPadding = padding;
        Q_EMIT topPaddingChanged();
        update();
    }
}

void CodeGutter::setFont(const QFont& font) {
    if (m_font != font) {
        m_font = font;
        Q_EMIT fontChanged();
        // updateWidth() stops when the number of digits is the same; 0 never matches, as it counts
        // at least 2, so the new font is measured.
        m_digits = 0;
        updateWidth();
        update();
    }
}

void CodeGutter::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
        update();
    }
}

void CodeGutter::updateWidth() {
    const QTextDocument* text = m_textDocument ? m_textDocument->textDocument() : nullptr;
    const int lines = text ? text->lineCount() : 1;
    const int digits = std::max(2, int(QString::number(lines).size()));
    if (digits == m_digits) {
        return;
    }
    m_digits = digits;
    const qreal digitWidth = QFontMetricsF(m_font).horizontalAdvance(QStringLiteral("0"));
    // At 7 wide a digit, 99 lines take 8 + 14 + 8 + 20 = 50, and 100 lines take 57.
    setImplicitWidth(kNumberGap + digits * digitWidth + kNumberGap + markerWidth());
}

void CodeGutter::paint(QPainter* painter) {
    QTextDocument* text = m_textDocument ? m_textDocument->textDocument() : nullptr;
    if (!text) {
        return;
    }
    std::optional<Language> language;
    for (const QString& mode : std::as_const(m_languages)) {
        if ((language = CodeDocument::languageOf(mode))) {
            break;
        }
    }
    const QFontMetricsF metrics(m_font);
    const qreal numbersRight = width() - markerWidth() - kNumberGap;
    painter->setFont(m_font);
    painter->setPen(m_color);
    const qreal documentTop = m_contentY - m_topPadding;
    forEachBlockBetween(
        *text, documentTop, documentTop + height(), [&](const QTextBlock& block, const QRectF& box) {
            // With contentY at 100 and a padding of 8, documentTop is 92 and a block at 112 is
            // drawn 20 below the item's top.
            const qreal blockTop = box.top() - documentTop;
            // A block holds several lines; one not laid out yet shows its first line's number only.
            const QTextLayout* lines = block.layout();
            const int lineCount = lines ? std::max(1, lines->lineCount()) : 1;
            const QList<bool> opensFold = language ? foldOpenersOf(block, *language) : QList<bool>();
            for (int line = 0; line < lineCount; ++line) {
                const bool laidOut = lines && lines->lineCount() > 0;
                const qreal top = blockTop + (laidOut ? lines->lineAt(line).y() : 0);
                const qreal lineHeight = laidOut ? lines->lineAt(line).height() : metrics.height();
                if (top > height()) {
                    break;
                }
                if (top + lineHeight < 0) {
                    continue;
                }
                // firstLineNumber() counts from 0: a block that begins at 40 shows 43 beside its
                // third line.
                painter->drawText(QRectF(0, top, numbersRight, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                                  QString::number(block.firstLineNumber() + line + 1));
                if (line < opensFold.size() && opensFold.at(line)) {
                    drawFoldMarker(*painter, QRectF(width() - markerWidth(), top, markerWidth(), lineHeight),
                                   m_color);
                    // drawFoldMarker() left its own pen, which the next number must not be drawn
                    // with.
                    painter->setPen(m_color);
                }
            }
        });
}

} // namespace nelmo

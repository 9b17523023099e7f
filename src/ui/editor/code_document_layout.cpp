/*
 * Lays out a document's text in unwrapped lines and keeps, for each block, a box with its height
 * and width and a running sum of the heights above it. An edit arrives in documentChanged(), which
 * works out which boxes it replaces, lays those blocks out anew, sets the document's text width to
 * fit and then reports the area to repaint. Hit testing, bounding rectangles and the size read
 * these sums and lay out no text. Between changes the sums hold one entry more than the boxes, so
 * the last is there to read even before the first layout.
 */
#include "ui/editor/code_document_layout.h"

#include "ui/editor/visible_blocks.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <utility>

namespace nelmo {

CodeDocumentLayout::CodeDocumentLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document) {
    // Emitted just before each change of the text is laid out.
    connect(document, &QTextDocument::contentsChange, this, [this] { m_textChanged = true; });
}

void CodeDocumentLayout::install(QTextDocument& document) {
    // setDocumentLayout() deletes the layout the document had, so connections to that one end
    // here.
    document.setDocumentLayout(new CodeDocumentLayout(&document));
}

void CodeDocumentLayout::documentChanged(int from, int /*charsRemoved*/, int charsAdded) {
    if (m_keepingWidth) {
        return;
    }
    const bool textChanged = std::exchange(m_textChanged, false);
    QTextDocument* text = document();
    // With the text unchanged, a new page size tells an outside change of width from colouring,
    // which also comes without a change of the text but must be laid out again. The first layout
    // has no boxes yet and goes on below.
    if (!textChanged && !m_boxes.empty() && text->pageSize() != m_pageSize) {
        keepTextWidth();
        return;
    }
    const QSizeF sizeBefore = documentSize();
    const int count = text->blockCount();
    const QTextBlock firstTouched = text->findBlock(from);
    const QTextBlock lastTouched = text->findBlock(from + charsAdded);
    const int first = firstTouched.isValid() ? firstTouched.blockNumber() : count - 1;
    const int last = lastTouched.isValid() ? lastTouched.blockNumber() : count - 1;
    // The blocks below the change are those that stood below it before.
    const int replacedLast = int(m_boxes.size()) - (count - last);
    // Splitting block 4 of 10 gives 11 blocks, first 4 and last 5, so replacedLast is 10 - (11 -
    // 5) = 4: one box makes way for two. A value of first - 1 replaces none and only inserts;
    // anything lower means that the boxes do not match the document, and all are made again.
    if (replacedLast < first - 1) {
        layOutBlocks(0, count - 1, int(m_boxes.size()) - 1);
    } else {
        layOutBlocks(first, last, replacedLast);
    }
    // The width must be settled before report(), which compares the new size with the one taken
    // above.
    keepTextWidth();
    report(m_tops[std::min<std::size_t>(first, m_tops.size() - 1)], sizeBefore);
}

void CodeDocumentLayout::layOutBlocks(int first, int last, int replacedLast) {
    std::vector<BlockBox> made;
    made.reserve(std::size_t(last - first + 1));
    QTextBlock block = document()->findBlockByNumber(first);
    for (int number = first; number <= last && block.isValid(); ++number, block = block.next()) {
        made.push_back(layOut(block));
    }
    m_boxes.erase(m_boxes.begin() + first, m_boxes.begin() + replacedLast + 1);
    m_boxes.insert(m_boxes.begin() + first, made.begin(), made.end());
    sumTopsFrom(first);
}

CodeDocumentLayout::BlockBox CodeDocumentLayout::layOut(const QTextBlock& block) {
    QTextLayout* lines = block.layout();
    QTextOption option = block.document()->defaultTextOption();
    // Code reads from the left whatever its first line's direction; a line still orders its own runs.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    lines->setTextOption(option);
    BlockBox box;
    lines->beginLayout();
    for (QTextLine line = lines->createLine(); line.isValid(); line = lines->createLine()) {
        // Qt narrows the widest width to the widest it can lay out: no line wraps.
        line.setLineWidth(std::numeric_limits<qreal>::max());
        // Lines are placed from the block's own top, so a block moved by an edit above it needs no
        // new layout.
        line.setPosition(QPointF(0, box.height));
        box.height += line.height();
        box.width = std::max(box.width, line.naturalTextWidth());
    }
    lines->endLayout();
    return box;
}

void CodeDocumentLayout::sumTopsFrom(int first) {
    m_tops.resize(m_boxes.size() + 1);
    // m_tops[first] sums only the heights above it, so it still holds and the loop starts from it.
    for (std::size_t number = std::size_t(first); number < m_boxes.size(); ++number) {
        m_tops[number + 1] = m_tops[number] + m_boxes[number].height;
    }
}

void CodeDocumentLayout::keepTextWidth() {
    // Measured afresh over all blocks, since an edit may have shortened the widest one.
    m_width = 0;
    for (const BlockBox& box : m_boxes) {
        m_width = std::max(m_width, box.width);
    }
    QTextDocument* text = document();
    const qreal wanted = m_width + 2 * margin();
    if (text->textWidth() != wanted) {
        const QScopedValueRollback keeping(m_keepingWidth, true);
        text->setTextWidth(wanted);
    }
    // Remembered even when the width was right already, so that documentChanged() can tell a later
    // change made from outside.
    m_pageSize = text->pageSize();
}

void CodeDocumentLayout::report(qreal top, const QSizeF& sizeBefore) {
    const QSizeF size = documentSize();
    // The larger of the old and new sizes is taken, so that the place of removed lines is
    // repainted too.
    Q_EMIT update(QRectF(0, margin() + top, std::max(size.width(), sizeBefore.width()),
                         std::max(size.height(), sizeBefore.height()) - top));
    if (size != sizeBefore) {
        Q_EMIT documentSizeChanged(size);
    }
}

int CodeDocumentLayout::blockAt(qreal y) const {
    // The last entry, the document's bottom, is left out of the search. With tops 0, 20, 50 and
    // bottom 70, y = 20 finds block 1, y = -5 is raised from -1 to block 0, and y = 500 gives
    // block 2.
    const auto above = std::upper_bound(m_tops.begin(), m_tops.end() - 1, y);
    return std::clamp(int(above - m_tops.begin()) - 1, 0, std::max(int(m_boxes.size()) - 1, 0));
}

qreal CodeDocumentLayout::margin() const {
    return document()->documentMargin();
}

int CodeDocumentLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    const qreal y = point.y() - margin();
    const qreal x = point.x() - margin();
    const bool inside = y >= 0 && y < m_tops.back();
    if (m_boxes.empty() || (accuracy == Qt::ExactHit && !inside)) {
        return -1;
    }
    const int number = blockAt(y);
    const QTextBlock block = document()->findBlockByNumber(number);
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0) {
        return block.position();
    }
    const qreal inBlock = y - m_tops[std::size_t(number)];
    // Starts from the last line, which stays chosen when a fuzzy point lies below the text.
    QTextLine line = lines->lineAt(lines->lineCount() - 1);
    for (int index = 0; index < lines->lineCount(); ++index) {
        if (inBlock < lines->lineAt(index).y() + lines->lineAt(index).height()) {
            line = lines->lineAt(index);
            break;
        }
    }
    if (accuracy == Qt::ExactHit && (x < line.x() || x > line.x() + line.naturalTextWidth())) {
        return -1;
    }
    return block.position() + line.xToCursor(x);
}

QRectF CodeDocumentLayout::blockBoundingRect(const QTextBlock& block) const {
    const int number = block.isValid() ? block.blockNumber() : -1;
    // Asked for while a change is reported, before it is laid out, a block may not have its box yet.
    if (number < 0 || std::size_t(number) >= m_boxes.size()) {
        return {};
    }
    return QRectF(margin(), margin() + m_tops[std::size_t(number)], m_width,
                  m_boxes[std::size_t(number)].height);
}

QRectF CodeDocumentLayout::frameBoundingRect(QTextFrame* frame) const {
    return frame == document()->rootFrame() ? QRectF(QPointF(), documentSize()) : QRectF();
}

QSizeF CodeDocumentLayout::documentSize() const {
    return {m_width + 2 * margin(), m_tops.back() + 2 * margin()};
}

int CodeDocumentLayout::pageCount() const {
    return 1;
}

void CodeDocumentLayout::draw(QPainter* painter, const PaintContext& context) {
    const QRectF area = context.clip.isValid() ? context.clip : QRectF(QPointF(), documentSize());
    painter->setPen(context.palette.color(QPalette::Text));
    forEachBlockBetween(
        *document(), area.top(), area.bottom(),
        [&](const QTextBlock& block, const QRectF& box) { block.layout()->draw(painter, box.topLeft()); });
}

} // namespace nelmo

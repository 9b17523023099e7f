#pragma once

// The walk over the blocks of a laid-out document that a band of its height shows, shared by the items
// that draw the editor's visible lines only.

#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace nelmo {

// Calls visit(block, box) for each block whose box (in the document's coordinates) meets the band from
// top to bottom, top to bottom.
template <typename Visit>
void forEachBlockBetween(const QTextDocument& document, qreal top, qreal bottom, Visit&& visit) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const int first = layout->hitTest(QPointF(1, std::max<qreal>(0, top)), Qt::FuzzyHit);
    for (QTextBlock block = document.findBlock(std::max(0, first)); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() > bottom) {
            break;
        }
        if (box.bottom() >= top) {
            visit(block, box);
        }
    }
}

} // namespace nelmo

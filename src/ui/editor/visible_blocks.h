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
    // The boxes stand in the order of the blocks, so the first one to reach the band is found by halving.
    // (The layout's hit test would also shape the line at the band's top to find a character in it.)
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (layout->blockBoundingRect(document.findBlockByNumber(middle)).bottom() < top) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    for (QTextBlock block = document.findBlockByNumber(low); block.isValid(); block = block.next()) {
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

#pragma once

// The editor's document layout: each block's lines one under the other, unwrapped, at the left margin.
// Qt's own document layout, after each edit, walks every line below it to move it and to measure the
// document's width: about 125,000 lines in the middle of a 10 MB profile, most of a keystroke's time.
// This one lays out only the blocks an edit touched; the tops of the blocks below are a sum kept per
// block, and the widest line is the widest of the blocks' widths.
//
// The document's text width is kept at the widest line: Qt Quick's text area takes it as its content
// width from any layout but Qt's own, and sets it to its own width when it changes size.

#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <vector>

namespace nelmo {

class CodeDocumentLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    // Lays `document` out at once; the document takes it over as its layout.
    static void install(QTextDocument& document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    explicit CodeDocumentLayout(QTextDocument* document);

    struct BlockBox {
        qreal height = 0;
        qreal width = 0;
    };

    // Lays out the blocks numbered first..last, which stand where the boxes first..replacedLast stood.
    void layOutBlocks(int first, int last, int replacedLast);
    static BlockBox layOut(const QTextBlock& block);
    void sumTopsFrom(int first);
    void keepTextWidth();
    // Tells what the change moved: from `top` down, and the document's new size.
    void report(qreal top, const QSizeF& sizeBefore);
    // The number of the block whose box holds `y`, or the nearest one.
    int blockAt(qreal y) const;
    qreal margin() const;

    std::vector<BlockBox> m_boxes;
    // m_tops[n] is the top of block n below the margin; one more entry holds the bottom of the last.
    std::vector<qreal> m_tops{0};
    qreal m_width = 0;
    // A new text width reaches the layout as a change of the whole document, without a change of its
    // text; unwrapped lines do not depend on it.
    bool m_textChanged = false;
    QSizeF m_pageSize;
    // Setting the text width itself reaches the layout as such a change too.
    bool m_keepingWidth = false;
};

} // namespace nelmo

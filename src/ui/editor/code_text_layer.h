#pragma once

// The editor's visible text (QML `CodeTextLayer`): the selection, the lines in their colours and the emoji
// the text's font lacks (see fallback_emoji.h), drawn over the visible part of the text area, which then
// draws no text itself. Qt Quick's text area builds the drawing of each block it shows whole and walks a
// line again for each colour on it, so a jump among a profile's long proxy-group lines held the window for
// a tenth of a second; this layer draws only the lines in view, shapes each once while it stays in view,
// and spreads the shaping of many new lines over several frames.

#include "ui/editor/fallback_emoji.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickTextDocument>
#include <QRectF>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

QT_BEGIN_NAMESPACE
class QTextBlock;
class QTextDocument;
class QTextLayout;
QT_END_NAMESPACE

namespace nelmo {

class CodeTextLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The text area whose text this layer draws; it draws none itself once set.
    Q_PROPERTY(QQuickItem* textArea READ textArea WRITE setTextArea NOTIFY textAreaChanged)
    Q_PROPERTY(
        QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // Text without a colour of its own, and what the emoji font lacks, is drawn in this colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY selectionColorChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    // Where the text area puts its document's top left.
    Q_PROPERTY(QPointF textOrigin READ textOrigin WRITE setTextOrigin NOTIFY textOriginChanged)
    // What the last frame drew: lines of text, and emoji among them.
    Q_PROPERTY(int drawnLineCount READ drawnLineCount NOTIFY drawnChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY drawnChanged)

public:
    explicit CodeTextLayer(QQuickItem* parent = nullptr);

    QQuickItem* textArea() const { return m_textArea; }
    void setTextArea(QQuickItem* area);
    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor& color);
    int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int position);
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position);
    QPointF textOrigin() const { return m_textOrigin; }
    void setTextOrigin(const QPointF& origin);
    int drawnLineCount() const { return int(m_lines.size()); }
    int shownCount() const { return int(m_emoji.size()); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textAreaChanged();
    void textDocumentChanged();
    void fontChanged();
    void colorChanged();
    void selectionColorChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void textOriginChanged();
    void drawnChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    struct DrawnLine {
        QTextLayout* layout = nullptr;
        int index = 0;
        // The document position of the line's block, and the block's top left in the layer.
        int blockPosition = 0;
        QPointF blockCorner;
        // Where an input method's composition stands in the layout's text, and its length.
        int composeFrom = -1;
        int composeLength = 0;

        // The layout's text holds the composition, the document's does not.
        int layoutPositionOf(int documentPosition) const {
            const int inBlock = documentPosition - blockPosition;
            return composeFrom >= 0 && inBlock > composeFrom ? inBlock + composeLength : inBlock;
        }
    };
    struct ShownEmoji {
        QString emoji;
        // In the layer's own coordinates.
        QRectF box;
    };

    void refresh();
    void stopTextAreaDrawing();
    // Looks again whenever the document's layout, the first or one that replaces it, reports a change.
    void followLayoutOf(const QTextDocument& text);
    // What one look over the visible lines gathers.
    struct LookPass {
        QSet<std::pair<const QTextLayout*, int>> drawnBefore;
        // The layer's top left in the document's coordinates, and the part of the document it shows.
        QPointF origin;
        QRectF area;
        qint64 spentOnNewLines = 0;
        bool linesLeft = false;
        QList<QTextLayout*> visible;
    };

    void takeLinesOf(const QTextBlock& block, const QRectF& box, LookPass& pass);
    void appendEmojiOf(const DrawnLine& drawn, QStringView blockText);
    void releaseShapingOutside(const QList<QTextLayout*>& visible);
    void paintSelection(QPainter& painter, const DrawnLine& drawn) const;

    QPointer<QQuickItem> m_textArea;
    QPointer<QQuickTextDocument> m_textDocument;
    QFont m_font;
    QColor m_color;
    QColor m_selectionColor;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    QPointF m_textOrigin;
    std::optional<FallbackEmoji> m_fallbackEmoji;
    QList<DrawnLine> m_lines;
    QList<ShownEmoji> m_emoji;
    // The layouts whose lines this layer shaped, which keep their glyphs until released.
    QList<QTextLayout*> m_shaped;
    // Shapes the lines a frame had no time for.
    QTimer m_nextLines;
};

} // namespace nelmo

#pragma once

// The emoji of the editor's visible lines (QML `CodeEmojiLayer`), drawn as images over the places the
// highlighter keeps for them (see fallback_emoji.h). It lies over the visible part of the text area, as
// a child of the text area at the scroll place, and looks only at the lines there, once a frame; it
// draws again only when what it shows changes, so scrolling where no emoji stand draws nothing.

#include "ui/editor/fallback_emoji.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickTextDocument>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class CodeEmojiLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // What the emoji font lacks is drawn in this colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Where the text area puts its document's top left.
    Q_PROPERTY(QPointF textOrigin READ textOrigin WRITE setTextOrigin NOTIFY textOriginChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged)

public:
    explicit CodeEmojiLayer(QQuickItem* parent = nullptr);

    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QPointF textOrigin() const { return m_textOrigin; }
    void setTextOrigin(const QPointF& origin);
    int shownCount() const { return int(m_shown.size()); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textDocumentChanged();
    void fontChanged();
    void colorChanged();
    void textOriginChanged();
    void shownChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    struct ShownEmoji {
        QString emoji;
        // In the layer's own coordinates.
        QRectF box;

        bool operator==(const ShownEmoji&) const = default;
    };

    void refresh();
    QList<ShownEmoji> visibleEmoji();

    QPointer<QQuickTextDocument> m_textDocument;
    QFont m_font;
    QColor m_color;
    QPointF m_textOrigin;
    std::optional<FallbackEmoji> m_fallbackEmoji;
    QList<ShownEmoji> m_shown;
};

} // namespace nelmo

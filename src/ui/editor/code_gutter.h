#pragma once

// The column left of the editor's text (QML `CodeGutter`): the number of each visible line and a marker
// on the lines that open a foldable block, drawn for the visible lines only so that a document of
// hundreds of thousands of lines costs nothing more to scroll.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace nelmo {

class CodeDocument;

class CodeGutter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    // Mode names as the editor's; the first known decides the fold markers.
    Q_PROPERTY(QStringList languages READ languages WRITE setLanguages NOTIFY languagesChanged)
    // The text's scroll place and the space above its first line.
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal markerWidth READ markerWidth CONSTANT)

public:
    explicit CodeGutter(QQuickItem* parent = nullptr);

    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);
    QStringList languages() const { return m_languages; }
    void setLanguages(const QStringList& languages);
    qreal contentY() const { return m_contentY; }
    void setContentY(qreal y);
    qreal topPadding() const { return m_topPadding; }
    void setTopPadding(qreal padding);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    static qreal markerWidth() { return 20; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textDocumentChanged();
    void languagesChanged();
    void contentYChanged();
    void topPaddingChanged();
    void fontChanged();
    void colorChanged();

private:
    // Draws again whenever the document's layout, the first or one that replaces it, reports a change.
    void followLayoutOf(const QTextDocument& text);
    void updateWidth();

    QPointer<QQuickTextDocument> m_textDocument;
    QStringList m_languages;
    qreal m_contentY = 0;
    qreal m_topPadding = 0;
    QFont m_font;
    QColor m_color;
    int m_digits = 0;
};

} // namespace nelmo

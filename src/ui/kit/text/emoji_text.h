#pragma once

// Text whose emoji are drawn with the "Twemoji" font and the rest with the given font (proxy and group
// names, proxy descriptions, language choices). It wraps to its width, shows at most `maxLines` lines
// (0: all) and, when that cuts the text, ends the last line with an ellipsis (`elide`) or clips it.

#include "ui/kit/text/emoji_placeholders.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace nelmo {

class EmojiText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int maxLines READ maxLines WRITE setMaxLines NOTIFY maxLinesChanged)
    Q_PROPERTY(bool elide READ elide WRITE setElide NOTIFY elideChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY layoutChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY layoutChanged)
    // The last line as drawn when the text is cut with an ellipsis; empty otherwise.
    Q_PROPERTY(QString elidedLastLine READ elidedLastLine NOTIFY layoutChanged)

public:
    explicit EmojiText(QQuickItem* parent = nullptr);
    ~EmojiText() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);
    bool elide() const { return m_elide; }
    void setElide(bool elide);
    bool truncated() const { return m_truncated; }
    int lineCount() const { return m_lineCount; }
    QString elidedLastLine() const { return m_elidedText; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void maxLinesChanged();
    void elideChanged();
    void layoutChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Lays the text out again once the item is complete: a new item is laid out once, not once for each
    // property it is given.
    void relayout();
    void layOut();
    // The width of the longest line when only hard breaks break lines.
    double unwrappedWidth() const;
    // The last line ended with an ellipsis after as much of `rest` as fits, the line's top at `top`.
    void elideLastLine(qsizetype rest, double top);

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    int m_maxLines = 0;
    bool m_elide = true;
    bool m_truncated = false;
    int m_lineCount = 0;
    EmojiPlaceholders m_content;
    std::unique_ptr<QTextLayout> m_layout;
    std::unique_ptr<QTextLayout> m_elidedLine;
    QList<PlacedEmoji> m_elidedEmoji;
    QString m_elidedText;
};

} // namespace nelmo

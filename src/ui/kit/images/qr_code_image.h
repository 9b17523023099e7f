#pragma once

// QrCodeImage: a payload drawn as a QR code, as large as the item allows with whole pixels per module
// so that every module stays sharp, centred, with its quiet zone in the light colour. A payload that
// cannot be encoded draws nothing (`valid` false): the screen shows the text instead.

#include "ui/kit/images/qr_code.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class QrCodeImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString payload READ payload WRITE setPayload NOTIFY payloadChanged)
    Q_PROPERTY(QColor darkColor READ darkColor WRITE setDarkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor NOTIFY colorsChanged)
    // Modules a side, quiet zone included (0 without a code): a screen sizes the item in multiples of it.
    Q_PROPERTY(int modules READ modules NOTIFY payloadChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY payloadChanged)

public:
    explicit QrCodeImage(QQuickItem* parent = nullptr);

    QString payload() const { return m_payload; }
    void setPayload(const QString& payload);
    QColor darkColor() const { return m_darkColor; }
    void setDarkColor(const QColor& color);
    QColor lightColor() const { return m_lightColor; }
    void setLightColor(const QColor& color);
    int modules() const { return m_matrix.size == 0 ? 0 : m_matrix.size + 2 * kQrQuietZone; }
    bool valid() const { return m_matrix.size > 0; }

    // The code as drawn at this item's size.
    QImage image() const;
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void payloadChanged();
    void colorsChanged();

private:
    QString m_payload;
    QrMatrix m_matrix;
    QColor m_darkColor = Qt::black;
    QColor m_lightColor = Qt::white;
};

} // namespace nelmo

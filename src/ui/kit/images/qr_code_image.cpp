/*
 * The payload is encoded once, when it changes, and the matrix is kept; new colours and repaints
 * only render it again. Rendering counts in device pixels, and painting divides by the same ratio
 * to get back to item units.
 */
#include "ui/kit/images/qr_code_image.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace nelmo {

QrCodeImage::QrCodeImage(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void QrCodeImage::setPayload(const QString& payload) {
    if (payload == m_payload) {
        return;
    }
    m_payload = payload;
    m_matrix = encodeQr(payload.toUtf8());
    update();
    Q_EMIT payloadChanged();
}

void QrCodeImage::setDarkColor(const QColor& color) {
    if (color != m_darkColor) {
        m_darkColor = color;
        update();
        Q_EMIT colorsChanged();
    }
}

void QrCodeImage::setLightColor(const QColor& color) {
    if (color != m_lightColor) {
        m_lightColor = color;
        update();
        Q_EMIT colorsChanged();
    }
}

QImage QrCodeImage::image() const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // At 200 units and a ratio of 1.5 the side is 300 pixels; 29 modules then get 10 each, a code
    // of 290.
    const int side = int(std::floor(std::min(width(), height()) * ratio));
    // Testing for 0 modules first keeps the division below from dividing by zero.
    return modules() == 0 ? QImage()
                          : renderQr(m_matrix, std::max(1, side / modules()), m_darkColor, m_lightColor);
}

void QrCodeImage::paint(QPainter* painter) {
    const QImage code = image();
    if (code.isNull()) {
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSizeF shown = QSizeF(code.size()) / ratio;
    const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter->drawImage(QRectF(corner, shown), code);
}

} // namespace nelmo

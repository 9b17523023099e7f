/*
 * Turns bytes into a square grid of dark and light modules, then paints that grid over a light
 * background, one filled square per dark module. Failure travels as a grid of size 0, which the
 * painting step turns into a null image, so the two can be chained without a check between them.
 */
#include "ui/kit/images/qr_code.h"

#include <QPainter>
#include <memory>
#include <qrencode.h>

namespace nelmo {

QrMatrix encodeQr(const QByteArray& payload) {
    if (payload.isEmpty()) {
        return {};
    }
    // libqrencode allocates the code, so the pointer frees it with QRcode_free once the modules
    // are copied out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(payload.size()), reinterpret_cast<const unsigned char*>(payload.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) {
        return {};
    }
    QrMatrix matrix{.size = code->width};
    matrix.dark.reserve(qsizetype(code->width) * code->width);
    for (int i = 0; i < code->width * code->width; ++i) {
        // The lowest bit of each byte is the module's colour; the others say what the module is for.
        matrix.dark.append(code->data[i] & 1);
    }
    return matrix;
}

QImage renderQr(const QrMatrix& matrix, int modulePixels, const QColor& darkColor, const QColor& lightColor) {
    if (matrix.size == 0 || modulePixels < 1) {
        return {};
    }
    // The quiet zone counts on both sides: 21 modules at 4 pixels give (21 + 8) * 4 = 116.
    const int side = (matrix.size + 2 * kQrQuietZone) * modulePixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(lightColor);
    QPainter painter(&image);
    for (int y = 0; y < matrix.size; ++y) {
        for (int x = 0; x < matrix.size; ++x) {
            if (matrix.isDark(x, y)) {
                painter.fillRect((x + kQrQuietZone) * modulePixels, (y + kQrQuietZone) * modulePixels,
                                 modulePixels, modulePixels, darkColor);
            }
        }
    }
    return image;
}

} // namespace nelmo

#pragma once

// A payload (a checkout's QR text, an invite link) as a QR code: its modules from libqrencode, and the
// image of them with the quiet zone a scanner needs around them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

namespace nelmo {

// The modules of a QR code, row by row from the top left; `size` modules a side, 0 when the payload
// could not be encoded (empty, or too long for any version).
struct QrMatrix {
    int size = 0;
    QList<bool> dark;

    bool isDark(int x, int y) const { return dark.at(y * size + x); }
    bool operator==(const QrMatrix&) const = default;
};

// Modules of blank light colour around the code, as the QR specification asks.
constexpr int kQrQuietZone = 4;

// The payload's bytes as they are (8-bit mode), the smallest version that holds them, error correction
// level M (15 % of the code can be lost).
QrMatrix encodeQr(const QByteArray& payload);

// The code with its quiet zone, `modulePixels` pixels a module; a null image for an empty matrix.
QImage renderQr(const QrMatrix& matrix, int modulePixels, const QColor& darkColor, const QColor& lightColor);

} // namespace nelmo

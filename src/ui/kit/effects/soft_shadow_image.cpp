#include "ui/kit/effects/soft_shadow_image.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace nelmo {

int softShadowMargin(double blur) {
    return int(std::ceil(std::max(0.0, blur)));
}

namespace {

// How many pixels on each side of a pixel the blur of `sigma` reads.
int kernelReach(double sigma) {
    return int(std::ceil(3 * sigma));
}

// A Gaussian whose tail fades out at the blur distance, as the blur of the shader effects did.
std::vector<float> gaussianKernel(double sigma) {
    const int reach = kernelReach(sigma);
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const float weight = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        kernel[std::size_t(i + reach)] = weight;
        sum += weight;
    }
    for (float& weight : kernel) {
        weight /= sum;
    }
    return kernel;
}

// One pass of the separable blur over the alpha plane, along rows (step 1) or columns (step width).
std::vector<float> blurPass(const std::vector<float>& alpha, int width, int height, bool alongRows,
                            const std::vector<float>& kernel) {
    const int reach = int(kernel.size() / 2);
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    std::vector<float> result(alpha.size(), 0.0f);
    for (int line = 0; line < lines; ++line) {
        const int base = alongRows ? line * width : line;
        for (int at = 0; at < length; ++at) {
            float sum = 0;
            const int from = std::max(0, at - reach);
            const int to = std::min(length - 1, at + reach);
            for (int k = from; k <= to; ++k) {
                sum += alpha[std::size_t(base + k * step)] * kernel[std::size_t(k - at + reach)];
            }
            result[std::size_t(base + at * step)] = sum;
        }
    }
    return result;
}

// The picture's size in device pixels.
QSize canvasSize(const SoftShadowLook& look) {
    const double ratio = std::max(1.0, look.devicePixelRatio);
    const int margin = softShadowMargin(look.blur);
    return {int(std::ceil((look.shape.width() + 2 * margin) * ratio)),
            int(std::ceil((look.shape.height() + 2 * margin) * ratio))};
}

// The whole picture blurred pixel by pixel.
QImage blurredShadow(const SoftShadowLook& look) {
    const double ratio = std::max(1.0, look.devicePixelRatio);
    const int margin = softShadowMargin(look.blur);
    const QSize size = canvasSize(look);
    if (size.isEmpty() || look.shape.isEmpty()) {
        return {};
    }
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(margin, margin), look.shape), look.cornerRadius,
                            look.cornerRadius);
        painter.fillPath(path, Qt::black);
    }
    std::vector<float> alpha(std::size_t(size.width()) * std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            alpha[std::size_t(y * size.width() + x)] = line[x] / 255.0f;
        }
    }
    // Three sigmas reach the blur distance, where the shadow has faded to nothing.
    const double sigma = look.blur * ratio / 3;
    if (sigma > 0) {
        const std::vector<float> kernel = gaussianKernel(sigma);
        alpha = blurPass(blurPass(alpha, size.width(), size.height(), true, kernel), size.width(),
                         size.height(), false, kernel);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QColor color = look.color.toRgb();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float coverage = std::clamp(alpha[std::size_t(y * size.width() + x)], 0.0f, 1.0f);
            const auto channel = [coverage, &color](float value) {
                return int(std::lround(value * color.alphaF() * coverage * 255));
            };
            line[x] = qRgba(channel(float(color.redF())), channel(float(color.greenF())),
                            channel(float(color.blueF())), channel(1.0f));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Along one axis of the picture, in device pixels: the lines whose blur reads only the straight part of
// the shape's edges are alike. `first` is the first of them and `extra` how many beyond one there are;
// none when the shape is too short for a straight part.
struct AlikeLines {
    int first = 0;
    int extra = 0;

    // The line of the picture with the extra lines cut that looks like line `at` of the whole.
    int source(int at) const { return at < first + extra ? std::min(at, first) : at - extra; }

    static AlikeLines of(double shape, double margin, double cornerRadius, double ratio, int reach) {
        const double radius = std::clamp(cornerRadius, 0.0, shape / 2);
        const int straightFrom = int(std::ceil((margin + radius) * ratio));
        const int straightTo = int(std::floor((margin + shape - radius) * ratio)) - 1;
        const int alike = straightTo - straightFrom - 2 * reach + 1;
        return alike > 1 ? AlikeLines{straightFrom + reach, alike - 1} : AlikeLines{};
    }
};

} // namespace

// A large card's shadow is blurred only around its corners: the picture of the shape shortened to the
// corners' reach, its middle line repeated along the straight edges. Blurring every pixel of a hero
// card's shadow took longer than a frame.
QImage softShadowImage(const SoftShadowLook& look) {
    const double ratio = std::max(1.0, look.devicePixelRatio);
    const int margin = softShadowMargin(look.blur);
    const int reach = kernelReach(look.blur * ratio / 3);
    const AlikeLines columns = AlikeLines::of(look.shape.width(), margin, look.cornerRadius, ratio, reach);
    const AlikeLines rows = AlikeLines::of(look.shape.height(), margin, look.cornerRadius, ratio, reach);
    SoftShadowLook shortened = look;
    shortened.shape -= QSizeF(columns.extra / ratio, rows.extra / ratio);
    const QImage made = blurredShadow(shortened);
    if ((columns.extra == 0 && rows.extra == 0) || made.isNull()) {
        return made;
    }
    // A fractional density may round the shortened canvas a pixel apart from the whole one.
    QImage image(canvasSize(look), made.format());
    std::vector<int> sourceColumns(std::size_t(image.width()));
    for (int x = 0; x < image.width(); ++x) {
        sourceColumns[std::size_t(x)] = std::min(columns.source(x), made.width() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        const int sourceRow = std::min(rows.source(y), made.height() - 1);
        const auto* from = reinterpret_cast<const QRgb*>(made.constScanLine(sourceRow));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            to[x] = from[sourceColumns[std::size_t(x)]];
        }
    }
    image.setDevicePixelRatio(made.devicePixelRatio());
    return image;
}

} // namespace nelmo

#include "ui/kit/effects/soft_shadow_image.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace nelmo {

namespace {

// A Gaussian whose tail fades out at the blur distance, as the blur of the shader effects did.
std::vector<float> gaussianKernel(double sigma) {
    const int reach = int(std::ceil(3 * sigma));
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

} // namespace

int softShadowMargin(double blur) {
    return int(std::ceil(std::max(0.0, blur)));
}

QImage softShadowImage(const SoftShadowLook& look) {
    const double ratio = std::max(1.0, look.devicePixelRatio);
    const int margin = softShadowMargin(look.blur);
    const QSize size(int(std::ceil((look.shape.width() + 2 * margin) * ratio)),
                     int(std::ceil((look.shape.height() + 2 * margin) * ratio)));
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

} // namespace nelmo

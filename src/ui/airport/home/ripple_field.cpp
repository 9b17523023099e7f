#include "ui/airport/home/ripple_field.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace nelmo {

namespace {

// A ring starts at the shield's edge and travels most of the reach.
constexpr double kRingStart = 54;
constexpr double kRingTravel = 0.9;
constexpr double kRingAlpha = 0.22;
constexpr double kRingMinAlpha = 0.01;
constexpr double kStillFractions[] = {0.16, 0.34, 0.52};
constexpr double kStillWidth = 1.2;
constexpr double kStillAlpha = 0.15;
constexpr double kStillFade = 0.22;
constexpr double kInnerGlowMax = 140;
constexpr qint64 kRingDurationMs = 3600;
constexpr qint64 kSecondRingDelayMs = 1600;
// The rings' frame rate. Each ring step redraws the whole window, which costs some 20 ms of CPU with a
// software renderer; at ten steps a second a faint ring moves 13-17 px a step, which still reads as a
// ring spreading.
constexpr int kRingStepMs = 100;

QColor tinted(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

void fillGlow(QPainter& painter, QPointF center, double radius, const QColor& color,
              std::initializer_list<std::pair<double, double>> stops) {
    QRadialGradient gradient(center, radius);
    for (const auto& [at, alpha] : stops) {
        gradient.setColorAt(at, tinted(color, alpha));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(center, radius, radius);
}

void strokeCircle(QPainter& painter, QPointF center, double radius, const QColor& color, double width) {
    QPen pen(color);
    pen.setWidthF(width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(center, radius, radius);
}

// The still picture under the rings, and the rings over it: as vertices where the renderer draws
// geometry, as a picture of their own where it draws only pictures, rectangles and text (the software
// renderer).
struct RippleNode : QSGNode {
    QSGImageNode* still = nullptr;
    QSGGeometryNode* rings = nullptr;
    QSGImageNode* ringPicture = nullptr;
};

// The chords of a ring stray at most this far from the true circle, in pixels.
constexpr double kChordError = 0.1;
constexpr int kMinSegments = 32;
constexpr int kMaxSegments = 720;
// Each side of a band fades out over this many pixels (the antialiasing).
constexpr double kFeather = 0.5;
// Two bands (inner half, outer half) of two triangles per segment.
constexpr int kVerticesPerSegment = 12;

int segmentsFor(double radius) {
    if (radius <= kChordError) {
        return kMinSegments;
    }
    const double step = std::acos(1 - kChordError / radius);
    return std::clamp(int(std::ceil(std::numbers::pi / step)), kMinSegments, kMaxSegments);
}

struct Rgba {
    uchar r, g, b, a;
};

Rgba premultiplied(const QColor& color, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    return {uchar(std::lround(color.redF() * a * 255)), uchar(std::lround(color.greenF() * a * 255)),
            uchar(std::lround(color.blueF() * a * 255)), uchar(std::lround(a * 255))};
}

struct RingStroke {
    double radius = 0;
    double width = 0;
    double alpha = 0;
};

// The rings of a protected field at their progress `rings` (0 to 1 each); none while they are too faint.
std::vector<RingStroke> ringStrokes(double reach, std::span<const double> rings) {
    std::vector<RingStroke> strokes;
    for (const double v : rings) {
        const double alpha = (1 - v) * kRingAlpha;
        if (v > 0 && alpha >= kRingMinAlpha) {
            strokes.push_back({.radius = kRingStart + kRingTravel * reach * v,
                               .width = std::clamp(2 - 1.4 * v, 0.3, 2.0),
                               .alpha = alpha});
        }
    }
    return strokes;
}

// The rings alone as a picture of the field's size, for a renderer that draws no geometry.
QImage ringImage(QSizeF size, qreal devicePixelRatio, QPointF center, const QColor& color,
                 std::span<const RingStroke> rings) {
    QImage image((size * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const RingStroke& ring : rings) {
        strokeCircle(painter, center, ring.radius, tinted(color, ring.alpha), ring.width);
    }
    return image;
}

int ringVertexCount(std::span<const RingStroke> rings) {
    int count = 0;
    for (const RingStroke& ring : rings) {
        count += segmentsFor(ring.radius) * kVerticesPerSegment;
    }
    return count;
}

// Fills `geometry` (already allocated to ringVertexCount) as triangles: each ring a thin band with soft
// edges, coloured per vertex (premultiplied).
void fillRingGeometry(QSGGeometry& geometry, QPointF center, const QColor& color,
                      std::span<const RingStroke> rings) {
    QSGGeometry::ColoredPoint2D* vertex = geometry.vertexDataAsColoredPoint2D();
    for (const RingStroke& ring : rings) {
        // The band rises from clear to its peak and falls again: the peak carries as much colour as a
        // stroke of the ring's width would. A stroke thinner than a pixel is spread over one.
        const double drawn = std::max(ring.width, 1.0);
        const Rgba peak = premultiplied(color, ring.alpha * ring.width * 2 / (drawn + 2 * kFeather));
        const Rgba clear{0, 0, 0, 0};
        const double radii[] = {std::max(0.0, ring.radius - drawn / 2 - kFeather), ring.radius,
                                ring.radius + drawn / 2 + kFeather};
        const Rgba colours[] = {clear, peak, clear};
        const int segments = segmentsFor(ring.radius);
        auto put = [&](double angle, int edge) {
            const Rgba& c = colours[edge];
            vertex->set(float(center.x() + radii[edge] * std::cos(angle)),
                        float(center.y() + radii[edge] * std::sin(angle)), c.r, c.g, c.b, c.a);
            ++vertex;
        };
        for (int s = 0; s < segments; ++s) {
            const double a0 = 2 * std::numbers::pi * s / segments;
            const double a1 = 2 * std::numbers::pi * (s + 1) / segments;
            for (int band = 0; band < 2; ++band) {
                put(a0, band);
                put(a0, band + 1);
                put(a1, band);
                put(a1, band);
                put(a0, band + 1);
                put(a1, band + 1);
            }
        }
    }
}

} // namespace

RippleField::RippleField(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    m_clock.setInterval(kRingStepMs);
    connect(&m_clock, &QTimer::timeout, this, &RippleField::tick);
}

void RippleField::setPhase(Phase phase) {
    if (m_phase != phase) {
        m_phase = phase;
        Q_EMIT phaseChanged();
        stillChanged();
    }
}

void RippleField::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
        stillChanged();
    }
}

void RippleField::setCenter(const QPointF& center) {
    if (m_center != center) {
        m_center = center;
        Q_EMIT centerChanged();
        stillChanged();
    }
}

void RippleField::setRunning(bool running) {
    if (m_running == running) {
        return;
    }
    m_running = running;
    Q_EMIT runningChanged();
    if (running) {
        m_since.start();
        m_clock.start();
        tick();
    } else {
        m_clock.stop();
        setRing(0, 0);
        setRing(1, 0);
    }
}

void RippleField::tick() {
    const qint64 elapsed = m_since.elapsed();
    setRing(0, double(elapsed % kRingDurationMs) / kRingDurationMs);
    setRing(1, elapsed < kSecondRingDelayMs
                   ? 0
                   : double((elapsed - kSecondRingDelayMs) % kRingDurationMs) / kRingDurationMs);
}

void RippleField::setRing(int index, double value) {
    if (m_rings[index] == value) {
        return;
    }
    m_rings[index] = value;
    Q_EMIT ringsChanged();
    // Only a protected field draws its rings, and only while it is shown.
    if (m_phase == Phase::Protected && isVisible()) {
        m_ringsDirty = true;
        update();
    }
}

void RippleField::stillChanged() {
    m_stillDirty = true;
    m_ringsDirty = true;
    update();
}

void RippleField::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        stillChanged();
    }
}

void RippleField::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Another window (or its device pixel ratio) needs the still picture made anew.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        stillChanged();
    }
}

double RippleField::reach() const {
    return 1.1 * std::max(width(), height());
}

void RippleField::paintStill(QPainter& painter) const {
    const double r = reach();
    fillGlow(painter, m_center, 0.55 * r, m_color, {{0, 0.088}, {0.5, 0.035}, {1, 0}});
    fillGlow(painter, m_center, std::min(0.26 * r, kInnerGlowMax), m_color,
             {{0, 0.12}, {0.55, 0.04}, {1, 0}});
    if (m_phase == Phase::Unprotected) {
        for (int i = 0; i < 3; ++i) {
            strokeCircle(painter, m_center, kRingStart + kRingTravel * r * kStillFractions[i],
                         tinted(m_color, kStillAlpha * (1 - kStillFade * i)), kStillWidth);
        }
    }
}

QImage RippleField::stillImage(qreal devicePixelRatio) const {
    QImage image((size() * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintStill(painter);
    return image;
}

QSGNode* RippleField::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    ++m_paintCount;
    auto* node = static_cast<RippleNode*>(old);
    if (!node) {
        node = new RippleNode;
        node->rings = new QSGGeometryNode;
        node->rings->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
        node->rings->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        node->rings->setFlag(QSGNode::OwnsGeometry);
        node->rings->setMaterial(new QSGVertexColorMaterial);
        node->rings->setFlag(QSGNode::OwnsMaterial);
        node->appendChildNode(node->rings);
        m_stillDirty = true;
        m_ringsDirty = true;
    }
    if (m_stillDirty) {
        m_stillDirty = false;
        // The old picture goes with its node, which owns its texture.
        delete node->still;
        node->still = nullptr;
        if (!size().isEmpty()) {
            ++m_stillPaintCount;
            node->still = window()->createImageNode();
            node->still->setTexture(
                window()->createTextureFromImage(stillImage(window()->effectiveDevicePixelRatio())));
            node->still->setOwnsTexture(true);
            node->still->setFiltering(QSGTexture::Linear);
            node->still->setRect(boundingRect());
            node->prependChildNode(node->still);
        }
    }
    if (m_ringsDirty) {
        m_ringsDirty = false;
        const std::vector<RingStroke> strokes =
            m_phase == Phase::Protected ? ringStrokes(reach(), m_rings) : std::vector<RingStroke>();
        if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            delete node->ringPicture;
            node->ringPicture = nullptr;
            if (!strokes.empty() && !size().isEmpty()) {
                node->ringPicture = window()->createImageNode();
                node->ringPicture->setTexture(window()->createTextureFromImage(
                    ringImage(size(), window()->effectiveDevicePixelRatio(), m_center, m_color, strokes)));
                node->ringPicture->setOwnsTexture(true);
                node->ringPicture->setRect(boundingRect());
                node->appendChildNode(node->ringPicture);
            }
        } else {
            QSGGeometry& geometry = *node->rings->geometry();
            geometry.allocate(ringVertexCount(strokes));
            fillRingGeometry(geometry, m_center, m_color, strokes);
            node->rings->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        }
    }
    return node;
}

} // namespace nelmo

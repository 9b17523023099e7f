#include "ui/airport/home/ripple_field.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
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
// The rings' frame rate. Each ring step redraws the whole window, which costs some 20-25 ms of CPU with
// a software rasteriser whatever the field itself draws; at ten steps a second a faint ring moves 13-17 px
// a step, which still reads as a ring spreading. Five steps a second halved that cost, but a ring then
// jumps 25-35 px, which the eye does tell.
constexpr int kRingStepMs = 100;

QColor tinted(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// A soft disc whose alpha falls linearly between its stops (fractions of the radius), to 0 at the edge.
struct Glow {
    double radius = 0;
    std::array<std::pair<double, double>, 3> stops;
};

std::array<Glow, 2> glows(double reach) {
    return {
        Glow{.radius = 0.55 * reach, .stops = {{{0, 0.088}, {0.5, 0.035}, {1, 0}}}},
        Glow{.radius = std::min(0.26 * reach, kInnerGlowMax), .stops = {{{0, 0.12}, {0.55, 0.04}, {1, 0}}}}};
}

void fillGlow(QPainter& painter, QPointF center, const Glow& glow, const QColor& color) {
    QRadialGradient gradient(center, glow.radius);
    for (const auto& [at, alpha] : glow.stops) {
        gradient.setColorAt(at, tinted(color, alpha));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(center, glow.radius, glow.radius);
}

void strokeCircle(QPainter& painter, QPointF center, double radius, const QColor& color, double width) {
    QPen pen(color);
    pen.setWidthF(width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(center, radius, radius);
}

// The still part under the rings, and the rings over it: as vertices where the renderer draws geometry
// (a textured area would be sampled over the whole field at every ring step, which a software rasteriser
// pays for dearly), as pictures where it draws only pictures, rectangles and text (the software renderer).
// The nodes live as long as the field's own node: the software renderer places a node added later
// without the moves of the items above it.
struct RippleNode : QSGNode {
    QSGGeometryNode* still = nullptr;
    QSGGeometryNode* rings = nullptr;
    QSGImageNode* stillPicture = nullptr;
    QSGImageNode* ringPicture = nullptr;
    // The pictures' textures, replaced whole when a picture changes.
    std::unique_ptr<QSGTexture> stillTexture;
    std::unique_ptr<QSGTexture> ringTexture;
};

QSGGeometryNode* colouredTriangles() {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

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

// The three still circles of an unprotected field.
std::vector<RingStroke> stillCircles(double reach) {
    std::vector<RingStroke> strokes;
    for (int i = 0; i < 3; ++i) {
        strokes.push_back({.radius = kRingStart + kRingTravel * reach * kStillFractions[i],
                           .width = kStillWidth,
                           .alpha = kStillAlpha * (1 - kStillFade * i)});
    }
    return strokes;
}

// What of the still part is drawn as circles: the still circles of an unprotected field, nothing else.
std::vector<RingStroke> stillStrokes(RippleField::Phase phase, double reach) {
    return phase == RippleField::Phase::Unprotected ? stillCircles(reach) : std::vector<RingStroke>();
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

using Vertex = QSGGeometry::ColoredPoint2D;

// Shows `image` over `rect`; a null image shows nothing. The texture shown before goes.
void showPicture(QQuickWindow& window, QSGImageNode& node, std::unique_ptr<QSGTexture>& texture,
                 const QImage& image, const QRectF& rect) {
    QImage picture = image;
    if (picture.isNull()) {
        // A node never goes without a texture, which the software renderer reads even for an empty rect.
        picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    std::unique_ptr<QSGTexture> shown(window.createTextureFromImage(picture));
    node.setTexture(shown.get());
    node.setRect(image.isNull() ? QRectF() : rect);
    texture = std::move(shown);
}

// Writes concentric bands around `center` as triangles, from each radius to the next, the colour
// (premultiplied) running linearly from edge to edge; gives back the vertex after the last written.
Vertex* putBands(Vertex* vertex, QPointF center, std::span<const double> radii, std::span<const Rgba> colours,
                 int segments) {
    auto put = [&](double angle, size_t edge) {
        const Rgba& c = colours[edge];
        vertex->set(float(center.x() + radii[edge] * std::cos(angle)),
                    float(center.y() + radii[edge] * std::sin(angle)), c.r, c.g, c.b, c.a);
        ++vertex;
    };
    for (int s = 0; s < segments; ++s) {
        const double a0 = 2 * std::numbers::pi * s / segments;
        const double a1 = 2 * std::numbers::pi * (s + 1) / segments;
        for (size_t band = 0; band + 1 < radii.size(); ++band) {
            put(a0, band);
            put(a0, band + 1);
            put(a1, band);
            put(a1, band);
            put(a0, band + 1);
            put(a1, band + 1);
        }
    }
    return vertex;
}

int ringVertexCount(std::span<const RingStroke> rings) {
    int count = 0;
    for (const RingStroke& ring : rings) {
        count += segmentsFor(ring.radius) * kVerticesPerSegment;
    }
    return count;
}

// Each ring a thin band with soft edges.
Vertex* putRings(Vertex* vertex, QPointF center, const QColor& color, std::span<const RingStroke> rings) {
    for (const RingStroke& ring : rings) {
        // The band rises from clear to its peak and falls again: the peak carries as much colour as a
        // stroke of the ring's width would. A stroke thinner than a pixel is spread over one.
        const double drawn = std::max(ring.width, 1.0);
        const Rgba peak = premultiplied(color, ring.alpha * ring.width * 2 / (drawn + 2 * kFeather));
        const Rgba clear{0, 0, 0, 0};
        const double radii[] = {std::max(0.0, ring.radius - drawn / 2 - kFeather), ring.radius,
                                ring.radius + drawn / 2 + kFeather};
        const Rgba colours[] = {clear, peak, clear};
        vertex = putBands(vertex, center, radii, colours, segmentsFor(ring.radius));
    }
    return vertex;
}

// A glow fades to nothing at its edge, so coarse chords do not show.
constexpr int kGlowSegments = 96;
constexpr int kGlowVertexCount = kGlowSegments * kVerticesPerSegment;

Vertex* putGlow(Vertex* vertex, QPointF center, const QColor& color, const Glow& glow) {
    std::array<double, 3> radii{};
    std::array<Rgba, 3> colours{};
    for (size_t i = 0; i < glow.stops.size(); ++i) {
        radii[i] = glow.stops[i].first * glow.radius;
        colours[i] = premultiplied(color, glow.stops[i].second);
    }
    return putBands(vertex, center, radii, colours, kGlowSegments);
}

} // namespace

RippleField::RippleField(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // The glows reach past the field: they stop at its edges, as a picture of its size would.
    setClip(true);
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
    // Ring steps taken while hidden were not drawn: the first frame shown draws the rings where they are.
    if (change == ItemVisibleHasChanged && value.boolValue) {
        m_ringsDirty = true;
        update();
    }
}

double RippleField::reach() const {
    return 1.1 * std::max(width(), height());
}

void RippleField::paintStill(QPainter& painter) const {
    for (const Glow& glow : glows(reach())) {
        fillGlow(painter, m_center, glow, m_color);
    }
    for (const RingStroke& circle : stillStrokes(m_phase, reach())) {
        strokeCircle(painter, m_center, circle.radius, tinted(m_color, circle.alpha), circle.width);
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
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!node) {
        node = new RippleNode;
        if (software) {
            node->stillPicture = window()->createImageNode();
            node->ringPicture = window()->createImageNode();
            node->appendChildNode(node->stillPicture);
            node->appendChildNode(node->ringPicture);
        } else {
            node->still = colouredTriangles();
            node->rings = colouredTriangles();
            node->appendChildNode(node->still);
            node->appendChildNode(node->rings);
        }
        m_stillDirty = true;
        m_ringsDirty = true;
    }
    const qreal devicePixelRatio = window()->effectiveDevicePixelRatio();
    if (m_stillDirty) {
        m_stillDirty = false;
        if (!size().isEmpty()) {
            ++m_stillPaintCount;
        }
        if (software) {
            showPicture(*window(), *node->stillPicture, node->stillTexture,
                        size().isEmpty() ? QImage() : stillImage(devicePixelRatio), boundingRect());
        } else {
            const std::vector<RingStroke> circles = stillStrokes(m_phase, reach());
            const std::array<Glow, 2> discs = glows(reach());
            QSGGeometry& geometry = *node->still->geometry();
            geometry.allocate(
                size().isEmpty() ? 0 : int(discs.size()) * kGlowVertexCount + ringVertexCount(circles));
            if (!size().isEmpty()) {
                Vertex* vertex = geometry.vertexDataAsColoredPoint2D();
                for (const Glow& glow : discs) {
                    vertex = putGlow(vertex, m_center, m_color, glow);
                }
                putRings(vertex, m_center, m_color, circles);
            }
            node->still->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        }
    }
    if (m_ringsDirty) {
        m_ringsDirty = false;
        const std::vector<RingStroke> strokes =
            m_phase == Phase::Protected ? ringStrokes(reach(), m_rings) : std::vector<RingStroke>();
        if (software) {
            showPicture(*window(), *node->ringPicture, node->ringTexture,
                        strokes.empty() || size().isEmpty()
                            ? QImage()
                            : ringImage(size(), devicePixelRatio, m_center, m_color, strokes),
                        boundingRect());
        } else {
            QSGGeometry& geometry = *node->rings->geometry();
            geometry.allocate(ringVertexCount(strokes));
            putRings(geometry.vertexDataAsColoredPoint2D(), m_center, m_color, strokes);
            node->rings->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        }
    }
    return node;
}

} // namespace nelmo

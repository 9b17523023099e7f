#include "ui/airport/home/ripple_field.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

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

} // namespace

RippleField::RippleField(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void RippleField::setPhase(Phase phase) {
    if (m_phase != phase) {
        m_phase = phase;
        Q_EMIT phaseChanged();
        update();
    }
}

void RippleField::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
        update();
    }
}

void RippleField::setCenter(const QPointF& center) {
    if (m_center != center) {
        m_center = center;
        Q_EMIT centerChanged();
        update();
    }
}

void RippleField::setRing(int index, double value) {
    if (m_rings[index] == value) {
        return;
    }
    m_rings[index] = value;
    Q_EMIT ringsChanged();
    // Only a protected field draws its rings, and only while it is shown.
    if (m_phase == Phase::Protected && isVisible()) {
        update();
    }
}

double RippleField::reach() const {
    return 1.1 * std::max(width(), height());
}

void RippleField::paint(QPainter* painter) {
    ++m_paintCount;
    const double r = reach();
    fillGlow(*painter, m_center, 0.55 * r, m_color, {{0, 0.088}, {0.5, 0.035}, {1, 0}});
    fillGlow(*painter, m_center, std::min(0.26 * r, kInnerGlowMax), m_color,
             {{0, 0.12}, {0.55, 0.04}, {1, 0}});
    if (m_phase == Phase::Protected) {
        for (const double v : m_rings) {
            const double alpha = (1 - v) * kRingAlpha;
            if (v > 0 && alpha >= kRingMinAlpha) {
                strokeCircle(*painter, m_center, kRingStart + kRingTravel * r * v, tinted(m_color, alpha),
                             std::clamp(2 - 1.4 * v, 0.3, 2.0));
            }
        }
    } else if (m_phase == Phase::Unprotected) {
        for (int i = 0; i < 3; ++i) {
            strokeCircle(*painter, m_center, kRingStart + kRingTravel * r * kStillFractions[i],
                         tinted(m_color, kStillAlpha * (1 - kStillFade * i)), kStillWidth);
        }
    }
}

} // namespace nelmo

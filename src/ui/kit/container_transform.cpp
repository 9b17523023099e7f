/*
 * Turns a linear animation value into a rectangle and two opacities. frameAt eases only the
 * rectangle; the opacities read the raw value through weighted sequences. An uninterrupted closing
 * mirrors the curve and reverses the weights, while other motions use the opening's versions
 * unchanged.
 */
#include "ui/kit/container_transform.h"

#include "ui/kit/curves.h"

#include <algorithm>
#include <numeric>

namespace nelmo::container_transform {

TweenSequence::TweenSequence(QList<Piece> pieces)
    : m_pieces(std::move(pieces)) {}

double TweenSequence::valueAt(double t) const {
    const double total = std::accumulate(m_pieces.cbegin(), m_pieces.cend(), 0.0,
                                         [](double sum, const Piece& piece) { return sum + piece.weight; });
    t = std::clamp(t, 0.0, 1.0);
    double start = 0;
    for (int i = 0; i < m_pieces.size(); ++i) {
        const Piece& piece = m_pieces[i];
        const double end = start + piece.weight / total;
        // On a shared boundary the earlier piece wins, and the last piece takes whatever rounding
        // leaves past its end. With weights 0.2, 0.2, 0.6, t = 0.3 falls halfway into the second.
        if (t <= end || i == m_pieces.size() - 1) {
            // A piece of no width yields its end value instead of dividing by zero.
            const double local = end > start ? (t - start) / (end - start) : 1;
            return piece.from + (piece.to - piece.from) * std::clamp(local, 0.0, 1.0);
        }
        start = end;
    }
    // Reached only when there are no pieces.
    return 0;
}

TweenSequence TweenSequence::flipped() const {
    QList<Piece> pieces = m_pieces;
    for (int i = 0; i < pieces.size(); ++i) {
        // Only weights swap, so 0.2, 0.2, 0.6 becomes 0.6, 0.2, 0.2: as t falls from 1, the page
        // fades out between 0.8 and 0.6.
        pieces[i].weight = m_pieces[m_pieces.size() - 1 - i].weight;
    }
    return TweenSequence(std::move(pieces));
}

const TweenSequence& openOpacity() {
    static const TweenSequence sequence({{0, 0, 0.2}, {0, 1, 0.2}, {1, 1, 0.6}});
    return sequence;
}

const TweenSequence& closedOpacity() {
    static const TweenSequence sequence({{1, 1, 1}});
    return sequence;
}

double fastOutSlowIn(double t) {
    return Curves::valueAt(Curves::fastOutSlowIn(), std::clamp(t, 0.0, 1.0));
}

namespace {

QRectF lerp(const QRectF& from, const QRectF& to, double t) {
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QRectF(QPointF(mix(from.left(), to.left()), mix(from.top(), to.top())),
                  QPointF(mix(from.right(), to.right()), mix(from.bottom(), to.bottom())));
}

} // namespace

Frame frameAt(double t, const QRectF& begin, const QRectF& end, bool closing, bool interrupted) {
    const bool mirrored = closing && !interrupted;
    // Running back, the curve is flipped so the motion mirrors the opening.
    const double curved = mirrored ? 1 - fastOutSlowIn(1 - t) : fastOutSlowIn(t);
    const TweenSequence open = mirrored ? openOpacity().flipped() : openOpacity();
    const TweenSequence closed = mirrored ? closedOpacity().flipped() : closedOpacity();
    return {lerp(begin, end, curved), open.valueAt(t), closed.valueAt(t)};
}

} // namespace nelmo::container_transform

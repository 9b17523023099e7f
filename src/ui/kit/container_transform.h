#pragma once

// The container transform: a row's rectangle grows into the page's and back. The rectangle follows the
// fast-out-slow-in curve; the page fades in during the middle fifth of an opening (invisible for the
// first fifth, fully shown for the last three) and, closing, during the mirrored part of the way back.
// A transition reversed before it ended keeps the opening's curve and sequences, so nothing jumps.

#include <QList>
#include <QRectF>

namespace nelmo::container_transform {

inline constexpr int kDurationMs = 300;

// Values over the unit interval in pieces whose weights split it in proportion: each piece runs linearly
// from its start value to its end value (equal for a constant piece).
class TweenSequence {
public:
    struct Piece {
        double from = 0;
        double to = 0;
        double weight = 1;
    };

    explicit TweenSequence(QList<Piece> pieces);

    double valueAt(double t) const;
    // The same pieces in the same order, piece i weighted as piece (count − 1 − i) was.
    TweenSequence flipped() const;

private:
    QList<Piece> m_pieces;
};

// Opacity of the page over an opening.
const TweenSequence& openOpacity();
// Opacity of the closed content over an opening.
const TweenSequence& closedOpacity();

// fast-out-slow-in: cubic (0.4, 0, 0.2, 1).
double fastOutSlowIn(double t);

struct Frame {
    QRectF rect;
    double openOpacity = 0;
    double closedOpacity = 1;
};

// The frame at animation value `t` (0 closed, 1 open) between the row's rectangle `begin` and the page's
// `end`; `closing` while running back; `interrupted` when the motion changed direction before it ended.
Frame frameAt(double t, const QRectF& begin, const QRectF& end, bool closing, bool interrupted);

} // namespace nelmo::container_transform

#pragma once

// Where keyboard focus goes and what must scroll for it: the scrolling views around an item moved until
// the item shows, and the control an arrow key reaches from the focused one inside the same list.

#include <QQuickItem>

namespace nelmo {

enum class FocusStep { up, down, left, right };

// The offset that shows the span [from, to] in a view of `extent` now at `offset`: unchanged when the
// span is already in view, else the least move, its start first when it is larger than the view.
qreal offsetShowing(qreal offset, qreal extent, qreal from, qreal to);

// Scrolls every flickable around the item, innermost first, until the item is in its view.
void bringIntoView(QQuickItem& item);

// The nearest scrolling view around the item (a list, a grid or a scrolling page); none when there is
// none.
QQuickItem* enclosingFlickable(const QQuickItem& item);

// The control of `view` that the arrow key moves the focus to from `from`: the nearest one shown,
// enabled and reachable by Tab whose middle lies in that direction, nearer along the direction first.
// None at the list's end.
QQuickItem* controlInDirection(QQuickItem& view, const QQuickItem& from, FocusStep step);

} // namespace nelmo

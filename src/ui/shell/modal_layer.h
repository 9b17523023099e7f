#pragma once

// Where a user's pointer and keys can reach in a window. While a modal popup is open (a dialog or sheet
// route, the file dialog), the window's overlay takes every press outside it, and a press beside it
// dismisses it: only the topmost modal popup, its barrier and what is stacked over it can be acted on, and
// what the barrier leaves uncovered (the window's own bar).

#include <QQuickItem>

namespace nelmo {

// Whether `item` lies under the topmost open modal popup of its window, out of a user's reach.
bool isUnderModalLayer(const QQuickItem& item);

} // namespace nelmo

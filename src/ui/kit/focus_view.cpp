/*
 * Moves keyboard focus by geometry and scrolls whatever surrounds an item until it shows. For an
 * arrow key, the visible tree under a view is flattened into a list of candidates, each is
 * measured from the focused item in scene coordinates, and the least distance wins. Scrolling
 * walks up the parents instead and changes the content offsets of each flickable on the way. The
 * code keeps no state, so every call sees the item tree as it is.
 */
#include "ui/kit/focus_view.h"

#include <QtMath>
#include <algorithm>
#include <limits>
#include <optional>

namespace nelmo {

namespace {

// Deeper item trees are cut off; a list's rows are far shallower.
constexpr int maxRowDepth = 32;

bool reachable(const QQuickItem& item) {
    return item.isVisible() && item.isEnabled() && item.activeFocusOnTab() && item.width() > 0 &&
           item.height() > 0;
}

void collectReachable(QQuickItem& item, QList<QQuickItem*>& found, int depth) {
    // A hidden item hides its children too, so its whole branch is skipped.
    if (depth > maxRowDepth || !item.isVisible()) {
        return;
    }
    for (QQuickItem* child : item.childItems()) {
        // A control's inner buttons are left to Tab: the arrows move from control to control.
        if (reachable(*child)) {
            found.append(child);
        } else {
            // An item that takes no focus itself, such as a layout, may still hold controls that
            // do.
            collectReachable(*child, found, depth + 1);
        }
    }
}

// How far `to` lies from `from` in the direction, and across it; none when it does not lie that way.
std::optional<std::pair<qreal, qreal>> distanceAlong(QRectF from, QRectF to, FocusStep step) {
    const QPointF move = to.center() - from.center();
    // Middles within one pixel of each other count as level, so rounding in a layout gives no
    // direction.
    constexpr qreal slack = 1;
    switch (step) {
    case FocusStep::down:
        return move.y() > slack ? std::optional(std::pair(move.y(), qAbs(move.x()))) : std::nullopt;
    case FocusStep::up:
        return move.y() < -slack ? std::optional(std::pair(-move.y(), qAbs(move.x()))) : std::nullopt;
    case FocusStep::right:
        // Across a row only: a control on another line is reached by up and down.
        return move.x() > slack && qAbs(move.y()) < from.height() / 2
                   ? std::optional(std::pair(move.x(), qAbs(move.y())))
                   : std::nullopt;
    case FocusStep::left:
        return move.x() < -slack && qAbs(move.y()) < from.height() / 2
                   ? std::optional(std::pair(-move.x(), qAbs(move.y())))
                   : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

qreal offsetShowing(qreal offset, qreal extent, qreal from, qreal to) {
    // With offset 100 and extent 200, a span 280 to 340 ends past 300 and gives min(280, 140) =
    // 140. A span 280 to 600 is larger than the view and gives 280, its start.
    if (from < offset) {
        return from;
    }
    if (to > offset + extent) {
        return std::min(from, to - extent);
    }
    return offset;
}

void bringIntoView(QQuickItem& item) {
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        auto* content = around->inherits("QQuickFlickable")
                            ? around->property("contentItem").value<QQuickItem*>()
                            : nullptr;
        if (!content) {
            continue;
        }
        // Mapped anew for each flickable, because scrolling an inner one has moved the item within
        // the outer ones.
        const QRectF span = item.mapRectToItem(content, item.boundingRect());
        around->setProperty("contentX", offsetShowing(around->property("contentX").toReal(), around->width(),
                                                      span.left(), span.right()));
        around->setProperty("contentY", offsetShowing(around->property("contentY").toReal(), around->height(),
                                                      span.top(), span.bottom()));
    }
}

QQuickItem* enclosingFlickable(const QQuickItem& item) {
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable")) {
            return around;
        }
    }
    return nullptr;
}

QQuickItem* controlInDirection(QQuickItem& view, const QQuickItem& from, FocusStep step) {
    QList<QQuickItem*> candidates;
    collectReachable(view, candidates, 0);
    const QRectF start = from.mapRectToScene(from.boundingRect());
    QQuickItem* best = nullptr;
    std::pair<qreal, qreal> bestDistance{std::numeric_limits<qreal>::max(), 0};
    for (QQuickItem* candidate : candidates) {
        if (candidate == &from) {
            continue;
        }
        const auto distance =
            distanceAlong(start, candidate->mapRectToScene(candidate->boundingRect()), step);
        // Pairs compare by their first number, then the second: (30, 50) beats (31, 0). On a tie
        // the candidate collected first stays.
        if (distance && *distance < bestDistance) {
            best = candidate;
            bestDistance = *distance;
        }
    }
    return best;
}

} // namespace nelmo

#include "ui/shell/modal_layer.h"

#include <QQuickWindow>
#include <algorithm>

namespace nelmo {

namespace {

// The popups' layer of the window: a child of its scene's root, above the page.
QQuickItem* overlayOf(const QQuickWindow& window) {
    QQuickItem* root = window.contentItem();
    while (root && root->parentItem()) {
        root = root->parentItem();
    }
    if (!root) {
        return nullptr;
    }
    const QList<QQuickItem*> children = root->childItems();
    const auto found = std::find_if(children.begin(), children.end(),
                                    [](const QQuickItem* child) { return child->inherits("QQuickOverlay"); });
    return found == children.end() ? nullptr : *found;
}

// A popup's item belongs to the popup as its object; a barrier belongs to none.
bool isPopupItem(const QQuickItem* item) {
    return item->parent() && item->parent()->inherits("QQuickPopup");
}

bool isOpenModalPopup(const QQuickItem* item) {
    return item->isVisible() && isPopupItem(item) && item->parent()->property("modal").toBool();
}

QPointF middleInScene(const QQuickItem& item) {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

bool holds(const QQuickItem* layer, const QQuickItem& item) {
    return layer == &item || layer->isAncestorOf(&item);
}

} // namespace

bool isUnderModalLayer(const QQuickItem& item) {
    QQuickItem* overlay = item.window() ? overlayOf(*item.window()) : nullptr;
    if (!overlay) {
        return false;
    }
    // In the order they are drawn, the last on top.
    QList<QQuickItem*> layers = overlay->childItems();
    std::stable_sort(layers.begin(), layers.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto topModal = std::find_if(layers.rbegin(), layers.rend(), isOpenModalPopup);
    if (topModal == layers.rend()) {
        return false;
    }
    // The modal popup's barrier lies right under it.
    auto reachable = std::prev(topModal.base());
    const QQuickItem* barrier = nullptr;
    if (reachable != layers.begin() && (*std::prev(reachable))->isVisible() &&
        !isPopupItem(*std::prev(reachable))) {
        reachable = std::prev(reachable);
        barrier = *reachable;
    }
    // What the barrier leaves uncovered (the window's own bar above a route) takes presses as ever.
    if (barrier && !barrier->mapRectToScene(barrier->boundingRect()).contains(middleInScene(item))) {
        return false;
    }
    return std::none_of(reachable, layers.end(), [&](const QQuickItem* layer) { return holds(layer, item); });
}

} // namespace nelmo

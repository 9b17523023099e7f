#include "ui/kit/scroll/shown_order_keeper.h"

#include <QTimer>
#include <algorithm>

namespace nelmo {

namespace {

bool shownBefore(const QQuickItem* first, const QQuickItem* second) {
    if (first->y() != second->y()) {
        return first->y() < second->y();
    }
    return first->x() < second->x();
}

} // namespace

void ShownOrderKeeper::setContent(QQuickItem* content) {
    if (m_content == content) {
        return;
    }
    if (m_content) {
        disconnect(m_content, nullptr, this, nullptr);
        for (QQuickItem* child : m_content->childItems()) {
            disconnect(child, nullptr, this, nullptr);
        }
    }
    m_content = content;
    if (m_content) {
        connect(m_content, &QQuickItem::childrenChanged, this, &ShownOrderKeeper::followChildren);
        followChildren();
    }
    Q_EMIT contentChanged();
}

bool ShownOrderKeeper::restack(QQuickItem& content) {
    const QList<QQuickItem*> children = content.childItems();
    if (std::is_sorted(children.begin(), children.end(), shownBefore)) {
        return false;
    }
    QList<QQuickItem*> shown = children;
    std::stable_sort(shown.begin(), shown.end(), shownBefore);
    // Each in turn after the one shown before it: the children end in shown order.
    for (qsizetype i = 1; i < shown.size(); ++i) {
        shown.at(i)->stackAfter(shown.at(i - 1));
    }
    return true;
}

void ShownOrderKeeper::followChildren() {
    // A delegate is positioned after it is made, and a moved or reused one changes place without any
    // change of the children: both come through its position.
    for (QQuickItem* child : m_content->childItems()) {
        connect(child, &QQuickItem::xChanged, this, &ShownOrderKeeper::scheduleRestack, Qt::UniqueConnection);
        connect(child, &QQuickItem::yChanged, this, &ShownOrderKeeper::scheduleRestack, Qt::UniqueConnection);
    }
    scheduleRestack();
}

void ShownOrderKeeper::scheduleRestack() {
    if (m_scheduled) {
        return;
    }
    m_scheduled = true;
    // Once per burst: a layout moves every row at once.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        if (m_content) {
            restack(*m_content);
        }
    });
}

} // namespace nelmo

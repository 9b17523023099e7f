#include "ui/monitor/followed_list_model.h"

#include "common/throttler.h"

#include <QPointer>

namespace nelmo {

FollowedListModel::FollowedListModel(FunctionTag tag, QObject* parent)
    : FilteredListModel(parent)
    , m_tag(tag) {}

void FollowedListModel::setAutoScrollToEnd(bool on) {
    if (on == m_autoScrollToEnd) {
        return;
    }
    m_autoScrollToEnd = on;
    Q_EMIT autoScrollToEndChanged();
}

void FollowedListModel::scheduleFollow() {
    // The throttle outlives a closed page: a pending hand-over then finds nothing to update.
    throttler().call(
        m_tag,
        [self = QPointer<FollowedListModel>(this)] {
            if (self) {
                self->follow();
            }
        },
        updatePeriod);
}

} // namespace nelmo

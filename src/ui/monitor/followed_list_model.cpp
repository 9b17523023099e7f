#include "ui/monitor/followed_list_model.h"

#include "common/throttler.h"

#include <QPointer>

namespace nelmo {

FollowedListModel::FollowedListModel(FunctionTag tag, QObject* parent)
    : QAbstractListModel(parent)
    , m_tag(tag) {}

void FollowedListModel::setKeywords(const QStringList& keywords) {
    QStringList distinct = keywords;
    distinct.removeDuplicates();
    if (distinct == m_keywords) {
        return;
    }
    m_keywords = std::move(distinct);
    refilter();
    Q_EMIT keywordsChanged();
}

void FollowedListModel::addKeyword(const QString& keyword) {
    setKeywords(m_keywords + QStringList{keyword});
}

void FollowedListModel::removeKeyword(const QString& keyword) {
    QStringList rest = m_keywords;
    rest.removeAll(keyword);
    setKeywords(rest);
}

void FollowedListModel::setQuery(const QString& query) {
    if (query == m_query) {
        return;
    }
    m_query = query;
    refilter();
    Q_EMIT queryChanged();
}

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

#pragma once

// The rows of a followed list page: the bounded source list as it stood at the last hand-over,
// filtered, and shown newest first. A hand-over or a filter change moves the rows by one removal at the
// oldest end and one insertion at the newest end, so the view keeps its delegates and its place.

#include "common/fixed_list.h"
#include "state/provider.h"
#include "ui/monitor/follow_step.h"
#include "ui/monitor/followed_list_model.h"
#include "ui/monitor/monitor_filters.h"

namespace nelmo {

template <class T>
class FollowedRows : public FollowedListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

protected:
    FollowedRows(Provider<FixedList<T>>& source, FunctionTag tag, QObject* parent)
        : FollowedListModel(tag, parent)
        , m_newest(source.value())
        , m_shown(m_newest.list())
        , m_rows(m_shown)
        // An event only keeps the list object (its items are shared, not copied): the snapshot is
        // taken once per hand-over, however many events came in the period.
        , m_subscription(source.listen([this](const FixedList<T>& items) {
            m_newest = items;
            scheduleFollow();
        })) {}

    // Row 0 is the newest entry.
    const T& entryAt(int row) const { return m_rows[m_rows.size() - 1 - row]; }
    bool holds(const QModelIndex& index) const {
        return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid);
    }

private:
    void follow() override {
        QList<T> newest = m_newest.list();
        if (newest == m_shown) {
            return;
        }
        m_shown = std::move(newest);
        refilter();
    }

    void refilter() override {
        const QList<T> next = filterEntries(m_shown, keywords(), query());
        const FollowStep step = followStep(m_rows, next);
        const qsizetype before = m_rows.size();
        if (step.dropped > 0) {
            beginRemoveRows({}, int(before - step.dropped), int(before - 1));
            m_rows.remove(0, step.dropped);
            endRemoveRows();
        }
        if (step.appended > 0) {
            beginInsertRows({}, 0, int(step.appended - 1));
            m_rows.append(next.mid(next.size() - step.appended));
            endInsertRows();
        }
        if (m_rows.size() != before) {
            Q_EMIT countChanged();
        }
        if (step != FollowStep{}) {
            Q_EMIT rowsFollowed();
        }
    }

    FixedList<T> m_newest;
    QList<T> m_shown;
    // The filtered shown entries, oldest first.
    QList<T> m_rows;
    Subscription m_subscription;
};

} // namespace nelmo

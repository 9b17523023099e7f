/*
 * Presents a window of another model's rows as a list model of its own. setSlice() moves the
 * window and tells views the smallest set of changes, while signals from the source arrive through
 * forwardChanges() and reload(). Two conditions hold those signals back: an unwatched run records
 * what it missed until setWatching() turns it on again, and a source in the middle of a snapshot
 * delays a reload until the snapshot ends. m_rows is what views count, m_shown how many of these
 * map to source rows, and m_shown never exceeds m_rows.
 */
#include "ui/proxies/row_range.h"

#include "ui/kit/keyed_list_model.h"

#include <algorithm>

namespace nelmo {

RowRange::RowRange(QObject* parent)
    : QAbstractListModel(parent) {}

// Each single setter changes one part and keeps the other two, so setting several in turn passes
// through slices in between; setSlice() avoids that.
void RowRange::setSourceModel(QAbstractItemModel* model) {
    setSlice(RowSlice{model, m_slice.first, m_slice.count});
}

void RowRange::setFirst(int first) {
    setSlice(RowSlice{m_slice.model, first, m_slice.count});
}

void RowRange::setCount(int count) {
    setSlice(RowSlice{m_slice.model, m_slice.first, count});
}

void RowRange::setSlice(const RowSlice& slice) {
    if (slice == m_slice) {
        return;
    }
    const bool otherModel = slice.model != m_slice.model;
    // Delegates read the roles once: another kind of source needs them read again.
    const bool otherRoles = otherModel && (!slice.model || !m_slice.model ||
                                           slice.model->roleNames() != m_slice.model->roleNames());
    if (otherModel) {
        // The new source brings its rows up to date before this run reads them.
        holdWatch(slice.model);
        connectSource(slice.model);
    }
    // Every row shown is read anew below.
    m_missed = Missed::nothing;
    if (otherRoles) {
        beginResetModel();
        m_slice = slice;
        m_rows = reachableRows(slice);
        setShown(m_rows);
        endResetModel();
        Q_EMIT sliceChanged();
        return;
    }
    // Rows go while they still show the old run, and come once the kept ones show the new one.
    const int shown = reachableRows(slice);
    // Going from 5 rows to 3 removes rows 3 to 4 and then reports 0 to 2 as changed. With
    // m_keepsRows all 5 stay in m_rows and only m_shown falls to 3, so a later return to 5 inserts
    // nothing.
    if (shown < m_rows && !m_keepsRows) {
        beginRemoveRows({}, shown, m_rows - 1);
        m_rows = shown;
        endRemoveRows();
    }
    m_slice = slice;
    // Rows still to be inserted don't count as shown yet; going from 3 to 5, this stays at 3 until
    // the insertion below.
    setShown(std::min(shown, m_rows));
    if (m_shown > 0) {
        Q_EMIT dataChanged(index(0), index(m_shown - 1));
    }
    if (shown > m_rows) {
        beginInsertRows({}, m_rows, shown - 1);
        m_rows = shown;
        setShown(shown);
        endInsertRows();
    }
    Q_EMIT sliceChanged();
}

void RowRange::setWatching(bool watching) {
    if (watching == m_watching) {
        return;
    }
    m_watching = watching;
    // The watch is taken before the missed changes are told, so that views reading in answer find
    // a source that is up to date.
    holdWatch(m_slice.model);
    const Missed missed = watching ? std::exchange(m_missed, Missed::nothing) : Missed::nothing;
    // Changed rows in the source may alter the count and need a reset; changed data leaves the
    // rows in place and needs only a notice.
    if (missed == Missed::rows) {
        reload();
    } else if (missed == Missed::data && m_shown > 0) {
        Q_EMIT dataChanged(index(0), index(m_shown - 1));
    }
    Q_EMIT watchingChanged();
}

void RowRange::setKeepsRows(bool keeps) {
    if (keeps == m_keepsRows) {
        return;
    }
    // Takes effect with the next slice; rows already kept are not removed here.
    m_keepsRows = keeps;
    Q_EMIT keepsRowsChanged();
}

int RowRange::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant RowRange::data(const QModelIndex& index, int role) const {
    if (!m_slice.model ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    // A kept row hears of no change; read anyway, it gives the run's last row rather than one past it.
    if (m_shown == 0) {
        return {};
    }
    // With first 6 and 3 rows shown, a kept row 4 reads run row 2, which is source row 8.
    const int row = std::min(index.row(), m_shown - 1);
    return m_slice.model->data(m_slice.model->index(m_slice.first + row, 0), role);
}

QHash<int, QByteArray> RowRange::roleNames() const {
    return m_slice.model ? m_slice.model->roleNames() : QHash<int, QByteArray>();
}

int RowRange::reachableRows(const RowSlice& slice) const {
    if (!slice.model || slice.first < 0) {
        return 0;
    }
    // A source of 10 rows with first 8 and count 4 gives 2; first 12 gives -2, clamped to 0. The
    // upper bound is raised to 0 because std::clamp requires it not to lie below the lower one.
    return std::clamp(slice.model->rowCount() - slice.first, 0, std::max(slice.count, 0));
}

void RowRange::connectSource(QAbstractItemModel* model) {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    // The flags describe the old source, whose end signal can no longer arrive; left set, they
    // would hold back every later reload.
    m_inSourceSnapshot = false;
    m_reloadAfterSnapshot = false;
    if (!model) {
        return;
    }
    // QPointer is already null when destroyed is emitted, so the reload then finds no model and
    // empties the run.
    m_connections = {connect(model, &QAbstractItemModel::dataChanged, this, &RowRange::forwardChanges),
                     connect(model, &QAbstractItemModel::modelReset, this, &RowRange::reload),
                     connect(model, &QAbstractItemModel::rowsInserted, this, &RowRange::reload),
                     connect(model, &QAbstractItemModel::rowsRemoved, this, &RowRange::reload),
                     connect(model, &QAbstractItemModel::rowsMoved, this, &RowRange::reload),
                     connect(model, &QAbstractItemModel::layoutChanged, this, &RowRange::reload),
                     connect(model, &QObject::destroyed, this, &RowRange::reload)};
    if (auto* keyed = qobject_cast<KeyedListModel*>(model)) {
        m_connections.append(
            connect(keyed, &KeyedListModel::snapshotStarted, this, [this] { m_inSourceSnapshot = true; }));
        m_connections.append(
            connect(keyed, &KeyedListModel::snapshotEnded, this, &RowRange::endSourceSnapshot));
    }
}

void RowRange::forwardChanges(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    // Converts source rows to run rows. With first 6 and 3 shown, a change of 7 to 20 becomes 1 to
    // 2, and one of 0 to 3 ends at -3 and is dropped.
    const int top = std::max(topLeft.row() - m_slice.first, 0);
    const int bottom = std::min(bottomRight.row() - m_slice.first, m_shown - 1);
    if (top > bottom) {
        return;
    }
    if (m_watching) {
        Q_EMIT dataChanged(index(top), index(bottom), roles);
    } else {
        // Relies on the order of the enumerators: missed rows outrank missed data and must not be
        // lowered by a later data change.
        m_missed = std::max(m_missed, Missed::data);
    }
}

void RowRange::holdWatch(QAbstractItemModel* model) {
    m_watch = m_watching ? ModelWatch(model) : ModelWatch();
}

// The source's rows moved under the slice: what it shows is read again.
void RowRange::reload() {
    // Tested before watching, so a snapshot is recorded as one miss when it ends, or read once if
    // the run is watching by then.
    if (m_inSourceSnapshot) {
        m_reloadAfterSnapshot = true;
        return;
    }
    if (!m_watching) {
        m_missed = Missed::rows;
        return;
    }
    beginResetModel();
    m_rows = reachableRows(m_slice);
    setShown(m_rows);
    endResetModel();
}

void RowRange::endSourceSnapshot() {
    // Cleared before reload(), which would otherwise postpone itself again.
    m_inSourceSnapshot = false;
    if (std::exchange(m_reloadAfterSnapshot, false)) {
        reload();
    }
}

void RowRange::setShown(int shown) {
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownChanged();
    }
}

} // namespace nelmo

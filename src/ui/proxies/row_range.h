#pragma once

// A run of consecutive rows of another model, [first, first + count): a row of the proxies grid shows
// its cards from the group's card model through one, so a delay answer changes the one card it concerns.
// Moving the run to other rows (a row of the list made over for other cards) tells the rows it keeps as
// changed and inserts or removes only the difference, so the cards shown are rebound, not made again.
// A run that is not shown (a row kept hidden or waiting in the list's pool) does not watch its source;
// once shown again it tells the rows it missed changes of as changed, in one step. While it watches, it
// counts as a view of its source (a WatchedModel keeps its rows current for it). A run that keeps its
// rows (`keepsRows`) removes none when it becomes shorter: the rows past `shown` stay, on what they last
// showed, for the view to hide, and a longer run later rebinds them instead of making new ones.

#include "ui/proxies/watched_model.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

// Where a run lies: the model and its rows [first, first + count).
struct RowSlice {
    Q_GADGET
    QML_VALUE_TYPE(rowSlice)
    Q_PROPERTY(int count MEMBER count)

public:
    QPointer<QAbstractItemModel> model;
    int first = 0;
    int count = 0;

    bool operator==(const RowSlice&) const = default;
};

class RowRange : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* sourceModel READ sourceModel WRITE setSourceModel NOTIFY sliceChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY sliceChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY sliceChanged)
    // All three at once: a row of the list moved to other cards changes its run in one step.
    Q_PROPERTY(nelmo::RowSlice slice READ slice WRITE setSlice NOTIFY sliceChanged)
    // Whether changes of the source are passed on as they come (true by default).
    Q_PROPERTY(bool watching READ watching WRITE setWatching NOTIFY watchingChanged)
    // Whether rows past a shorter run stay (false by default).
    Q_PROPERTY(bool keepsRows READ keepsRows WRITE setKeepsRows NOTIFY keepsRowsChanged)
    // The rows that show the run; the others, if any, are kept ones to hide.
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)

public:
    explicit RowRange(QObject* parent = nullptr);

    QAbstractItemModel* sourceModel() const { return m_slice.model; }
    void setSourceModel(QAbstractItemModel* model);
    int first() const { return m_slice.first; }
    void setFirst(int first);
    int count() const { return m_slice.count; }
    void setCount(int count);
    RowSlice slice() const { return m_slice; }
    void setSlice(const RowSlice& slice);
    bool watching() const { return m_watching; }
    void setWatching(bool watching);
    bool keepsRows() const { return m_keepsRows; }
    void setKeepsRows(bool keeps);
    int shown() const { return m_shown; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sliceChanged();
    void watchingChanged();
    void keepsRowsChanged();
    void shownChanged();

private:
    void setShown(int shown);
    // The rows of the source the slice reaches.
    int reachableRows(const RowSlice& slice) const;
    void connectSource(QAbstractItemModel* model);
    void forwardChanges(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void reload();
    void endSourceSnapshot();
    // Counts as a view of the model while watching.
    void holdWatch(QAbstractItemModel* model);

    // What the run missed while it did not watch.
    enum class Missed { nothing, data, rows };

    RowSlice m_slice;
    int m_shown = 0;
    // The rows the view has: the shown ones and the kept ones after them.
    int m_rows = 0;
    bool m_keepsRows = false;
    bool m_watching = true;
    Missed m_missed = Missed::nothing;
    // While the source moves its rows to a new snapshot, step by step: the run reads them once, at the end.
    bool m_inSourceSnapshot = false;
    bool m_reloadAfterSnapshot = false;
    QList<QMetaObject::Connection> m_connections;
    ModelWatch m_watch;
};

} // namespace nelmo

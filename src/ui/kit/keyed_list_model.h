#pragma once

// A list model that receives its rows as whole snapshots and shows each new one by keys, never by a
// reset, so a view keeps its delegates, its scroll place and its current row: the rows the snapshot
// drops are removed (a run of neighbours at once), the kept rows that changed places are moved (as few
// as keep the others in order), the new rows are inserted (a run of neighbours at once), and a kept row
// whose fields differ is told with the roles those fields show (neighbours with the same roles at once).
// A key listed twice stands for two rows, matched in their order.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <type_traits>

namespace nelmo {

// Which of `positions` (distinct numbers) stay put: the longest run of them in increasing order, as one
// flag per position. Keeping these, the others are the fewest to move.
QList<bool> longestIncreasingRun(const QList<int>& positions);

// Subclasses name it `nelmo::KeyedListModel`: Qt 6.4's QML type registrar finds a base class of another
// header only by its full name, and QML tools then know the subclass as a list model.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

Q_SIGNALS:
    // Around the steps of one snapshot: a model over these rows may read them again once, at the end,
    // instead of after every step.
    void snapshotStarted();
    void snapshotEnded();

protected:
    // Turns the shown `rows` into `next`. `keyOf(row)` names a row; `changedRoles(shown, next)` gives the
    // roles whose values differ between two rows of one key (none when the row shows the same).
    template <class Row, class KeyOf, class ChangedRoles>
    void showSnapshot(QList<Row>& rows, const QList<Row>& next, KeyOf keyOf, ChangedRoles changedRoles);

private:
    // The place in `next` of each shown row, -1 for a row `next` lacks.
    template <class Row, class KeyOf>
    static QList<int> placesInNext(const QList<Row>& rows, const QList<Row>& next, KeyOf keyOf);
    // Removes the rows whose place is -1.
    template <class Row>
    void removeDropped(QList<Row>& rows, QList<int>& places);
    // Moves the kept rows into the order of their places.
    template <class Row>
    void moveIntoOrder(QList<Row>& rows, QList<int>& places);
    // Once the kept rows stand in order: inserts the new rows and takes over the kept ones' fields.
    template <class Row, class ChangedRoles>
    void insertAndUpdate(QList<Row>& rows, QList<int>& places, const QList<Row>& next,
                         ChangedRoles changedRoles);
};

template <class Row, class KeyOf, class ChangedRoles>
void KeyedListModel::showSnapshot(QList<Row>& rows, const QList<Row>& next, KeyOf keyOf,
                                  ChangedRoles changedRoles) {
    Q_EMIT snapshotStarted();
    // Nothing shown yet (a view's first load): every row is new. The list is shared instead of copied row
    // by row with its keys looked up, which took ten thousand rows most of a frame.
    if (rows.isEmpty()) {
        if (!next.isEmpty()) {
            beginInsertRows({}, 0, int(next.size() - 1));
            rows = next;
            endInsertRows();
        }
        Q_EMIT snapshotEnded();
        return;
    }
    QList<int> places = placesInNext(rows, next, keyOf);
    removeDropped(rows, places);
    moveIntoOrder(rows, places);
    insertAndUpdate(rows, places, next, changedRoles);
    Q_EMIT snapshotEnded();
}

template <class Row, class KeyOf>
QList<int> KeyedListModel::placesInNext(const QList<Row>& rows, const QList<Row>& next, KeyOf keyOf) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;
    QHash<Key, QList<int>> nextPlaces;
    for (int place = 0; place < next.size(); ++place) {
        nextPlaces[keyOf(next.at(place))].append(place);
    }
    QHash<Key, int> seen;
    QList<int> places;
    places.reserve(rows.size());
    for (const Row& row : rows) {
        const Key key = keyOf(row);
        const int occurrence = seen[key]++;
        const QList<int> candidates = nextPlaces.value(key);
        places.append(occurrence < candidates.size() ? candidates.at(occurrence) : -1);
    }
    return places;
}

template <class Row>
void KeyedListModel::removeDropped(QList<Row>& rows, QList<int>& places) {
    for (qsizetype last = rows.size() - 1; last >= 0; --last) {
        if (places.at(last) >= 0) {
            continue;
        }
        qsizetype first = last;
        while (first > 0 && places.at(first - 1) < 0) {
            --first;
        }
        beginRemoveRows({}, int(first), int(last));
        rows.remove(first, last - first + 1);
        places.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

template <class Row>
void KeyedListModel::moveIntoOrder(QList<Row>& rows, QList<int>& places) {
    QList<bool> placed = longestIncreasingRun(places);
    QList<int> moving;
    for (qsizetype row = 0; row < places.size(); ++row) {
        if (!placed.at(row)) {
            moving.append(places.at(row));
        }
    }
    std::sort(moving.begin(), moving.end());
    // In the order of their places, each row goes right behind the placed row that comes before it in
    // `next`, so the placed rows always stand in order.
    for (const int place : moving) {
        const qsizetype from = places.indexOf(place);
        qsizetype to = 0;
        for (qsizetype row = 0; row < places.size(); ++row) {
            if (placed.at(row) && places.at(row) < place) {
                to = row + 1;
            }
        }
        if (to != from && to != from + 1) {
            beginMoveRows({}, int(from), int(from), {}, int(to));
            const qsizetype landing = to > from ? to - 1 : to;
            rows.move(from, landing);
            places.move(from, landing);
            placed.move(from, landing);
            endMoveRows();
            placed[landing] = true;
        } else {
            placed[from] = true;
        }
    }
}

template <class Row, class ChangedRoles>
void KeyedListModel::insertAndUpdate(QList<Row>& rows, QList<int>& places, const QList<Row>& next,
                                     ChangedRoles changedRoles) {
    int runFirst = -1;
    int runLast = -1;
    QList<int> runRoles;
    // A first snapshot of many rows would otherwise grow the lists step by step.
    rows.reserve(next.size());
    places.reserve(next.size());
    const auto tellRun = [&] {
        if (runFirst >= 0) {
            Q_EMIT dataChanged(index(runFirst), index(runLast), runRoles);
        }
        runFirst = -1;
    };
    for (int place = 0; place < next.size();) {
        if (place < places.size() && places.at(place) == place) {
            const QList<int> roles = changedRoles(std::as_const(rows).at(place), next.at(place));
            rows[place] = next.at(place);
            if (!roles.isEmpty() && runFirst >= 0 && runLast == place - 1 && roles == runRoles) {
                runLast = place;
            } else {
                tellRun();
                if (!roles.isEmpty()) {
                    runFirst = runLast = place;
                    runRoles = roles;
                }
            }
            ++place;
            continue;
        }
        // The kept rows stand in order, so the rows up to the next kept one are all new.
        const int end = place < places.size() ? places.at(place) : int(next.size());
        beginInsertRows({}, place, end - 1);
        for (int added = place; added < end; ++added) {
            rows.insert(added, next.at(added));
            places.insert(added, added);
        }
        endInsertRows();
        place = end;
    }
    tellRun();
}

} // namespace nelmo

#pragma once

// The ids of records (profiles, rules, scripts) in their order: what a test compares of a stored list.

#include <QList>

namespace nelmo::test {

template <class Record>
QList<qint64> idsOf(const QList<Record>& records) {
    QList<qint64> ids;
    for (const Record& record : records) {
        ids.append(record.id);
    }
    return ids;
}

} // namespace nelmo::test

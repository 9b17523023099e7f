#include "ui/proxies/row_range.h"

namespace nelmo {

RowRange::RowRange(QObject* parent)
    : QSortFilterProxyModel(parent) {}

void RowRange::setFirst(int first) {
    if (first == m_first) {
        return;
    }
    m_first = first;
    invalidateRowsFilter();
    Q_EMIT rangeChanged();
}

void RowRange::setCount(int count) {
    if (count == m_count) {
        return;
    }
    m_count = count;
    invalidateRowsFilter();
    Q_EMIT rangeChanged();
}

bool RowRange::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return sourceRow >= m_first && sourceRow < m_first + m_count;
}

} // namespace nelmo

#pragma once

// A run of consecutive rows of another model, [first, first + count): a row of the proxies grid shows
// its cards from the group's card model through one, so a delay answer changes the one card it concerns.

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class RowRange : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY rangeChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY rangeChanged)

public:
    explicit RowRange(QObject* parent = nullptr);

    int first() const { return m_first; }
    void setFirst(int first);
    int count() const { return m_count; }
    void setCount(int count);

Q_SIGNALS:
    void rangeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_first = 0;
    int m_count = 0;
};

} // namespace nelmo

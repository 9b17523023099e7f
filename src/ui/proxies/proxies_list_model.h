#pragma once

// The proxies list style as a QML list model: one row per entry (group header, gap, region sub-header,
// row of cards). A new set of entries replaces only the rows between the unchanged start and end (a
// fold or unfold inserts or removes the group's rows), and a header's selection, fold or test mark
// changes its row alone.

#include "ui/proxies/proxies_list_entries.h"
#include "ui/proxies/row_range.h"

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nelmo {

// What a group's header shows besides its name.
struct GroupHeader {
    QString typeName;
    QString icon;
    QString testUrl;
    QString selectedName;
    bool unfolded = false;
    // A delay test of the whole group runs.
    bool testing = false;

    bool operator==(const GroupHeader&) const = default;
};

class ProxiesListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The proxies list comes from the proxies screen")
    Q_PROPERTY(int groupCount READ groupCount NOTIFY groupCountChanged)

public:
    enum Role {
        // "header", "gap", "region" or "cards".
        kindRole = Qt::UserRole + 1,
        groupNameRole,
        regionKeyRole,
        regionNameRole,
        regionEmojiRole,
        groupTypeRole,
        groupIconRole,
        testUrlRole,
        selectedNameRole,
        unfoldedRole,
        testingRole,
        // A row of cards: its members in the group's card model, as one value.
        sliceRole,
    };

    // The card model of a shown group.
    using CardsOf = std::function<QAbstractItemModel*(const QString& groupName)>;

    explicit ProxiesListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCardsOf(CardsOf cardsOf) { m_cardsOf = std::move(cardsOf); }
    void setEntries(const QList<ProxiesListEntry>& entries);
    // A group's header; its row is told when it shows something new.
    void setHeader(const QString& groupName, const GroupHeader& header);
    GroupHeader header(const QString& groupName) const { return m_headers.value(groupName); }

    int groupCount() const { return int(m_headerRows.size()); }
    // The row of the n-th group's header, -1 for none.
    Q_INVOKABLE int headerRow(int groupIndex) const;
    // The position of a group among the shown ones, -1 for none.
    Q_INVOKABLE int groupIndexOf(const QString& groupName) const;
    // The group whose entries hold the row: the last header at or before it; -1 before the first.
    Q_INVOKABLE int groupIndexAt(int row) const;

Q_SIGNALS:
    void groupCountChanged();

private:
    QList<ProxiesListEntry> m_entries;
    QList<int> m_headerRows;
    QList<QString> m_groupNames;
    QHash<QString, GroupHeader> m_headers;
    CardsOf m_cardsOf;
};

} // namespace nelmo

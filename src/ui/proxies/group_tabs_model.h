#pragma once

// The tabs of the proxies view's tab style: one per shown group, with the tab of the profile's current
// group selected. New names move the tabs by keys (added, removed, moved), never by a reset; a change of
// the current group alone keeps them, so a tab switch the user made is not undone by its own echo.

#include "ui/kit/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace nelmo {

class GroupTabsModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Group tabs come from the proxies view")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { nameRole = Qt::UserRole + 1 };

    // `storeCurrentGroup` keeps the group of the selected tab as the profile's current group.
    explicit GroupTabsModel(std::function<void(const QString&)> storeCurrentGroup, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The shown groups' names and the profile's current group. New names select the current group's
    // tab, or the first when it is not listed, and store that group.
    void setGroups(const QList<QString>& names, const std::optional<QString>& currentGroupName);

    int currentIndex() const { return m_currentIndex; }
    int count() const { return int(m_names.size()); }
    // The user chose a tab (or a group of the more menu): its group becomes the current one. An index
    // outside the tabs changes nothing.
    Q_INVOKABLE void select(int index);
    // The tab of a group, -1 when it has none.
    Q_INVOKABLE int indexOf(const QString& groupName) const { return int(m_names.indexOf(groupName)); }

Q_SIGNALS:
    void currentIndexChanged();
    void countChanged();

private:
    std::function<void(const QString&)> m_storeCurrentGroup;
    QList<QString> m_names;
    int m_currentIndex = -1;
};

} // namespace nelmo

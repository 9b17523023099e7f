#pragma once

// The members of one group as a QML list model: a card or row per member with its description, its
// delay and whether it is the group's selection or the user's pin. A new delay or selection changes
// only the rows it concerns (dataChanged on those roles), so thousands of delay answers never rebuild
// the list; new members move the rows by names (added, removed, moved, changed). Delays answered together are
// told together: the rows they changed are gathered until the event loop runs again and then told as runs of
// neighbouring rows, one dataChanged each, before the next frame is drawn. While no view watches it, its
// delays are let go (the owner stops watching them) and read again, in one change, once one does.

#include "models/group.h"
#include "ui/kit/keyed_list_model.h"
#include "ui/proxies/watched_model.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace nelmo {

struct ProxyCardRow {
    Proxy proxy;
    QString description;
    std::optional<int> delay;
    // The region whose sub-header the row stands under; "" on pages without regions, and for the members
    // without a region on a page with regions (their sub-header reads "Other").
    QString region;
};

class ProxyCardsModel : public nelmo::KeyedListModel, public WatchedModel {
    Q_OBJECT
    Q_INTERFACES(nelmo::WatchedModel)
    QML_ELEMENT
    QML_UNCREATABLE("Proxy cards come from the proxies view")
    // The group's own test URL; "" for the application's.
    Q_PROPERTY(QString testUrl READ testUrl NOTIFY testUrlChanged)
    // Some row stands under a region: the page shows a sub-header before each region.
    Q_PROPERTY(bool regionsShown READ regionsShown NOTIFY regionsShownChanged)

public:
    enum Role {
        nameRole = Qt::UserRole + 1,
        typeRole,
        descriptionRole,
        // Undefined while never tested, 0 while a test runs, negative for a failure, else milliseconds.
        delayRole,
        selectedRole,
        pinnedRole,
        // "Timeout" for a failure, "<n> ms" for a measure, "" otherwise.
        delayTextRole,
        // The delay's colour band on a card: 0 none, 1 failed, 2 fast, 3 slow.
        delayBandRole,
        regionRole,
        // The row of a group page: country title, city or type below, flag or initial as avatar.
        rowTitleRole,
        rowSubtitleRole,
        avatarFlagRole,
        avatarInitialRole,
    };

    explicit ProxyCardsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The members in order, shown by their names.
    void setRows(const QList<ProxyCardRow>& rows);
    // The group's selection and the user's pin; rows whose marks change are told.
    void setMarks(const QString& selectedName, const QString& pinnedName);
    // A delay of one node; the rows showing that node are told, with the other delays of the same turn
    // of the event loop, when it differs.
    void setDelay(const QString& proxyName, const std::optional<int>& delay);
    // The delay the rows of a node show.
    std::optional<int> delayOf(const QString& proxyName) const;
    // Every row's delay from `currentDelay`; the rows whose delay differs are told at once, as one run from
    // the first to the last of them.
    void readDelays(const std::function<std::optional<int>(const QString& proxyName)>& currentDelay);

    // Whether a view watches the rows. The last view going is heard of once the event loop runs, so a
    // row of a list given back and taken again within one pass does not let the delays go.
    bool watched() const { return m_watched; }
    void addWatcher() override;
    void removeWatcher() override;

    // The row of a member, -1 for none: the view scrolls to the selection with it.
    Q_INVOKABLE int rowOf(const QString& proxyName) const;

    QString testUrl() const { return m_testUrl; }
    void setTestUrl(const QString& url);
    bool regionsShown() const { return m_regionsShown; }

Q_SIGNALS:
    void testUrlChanged();
    void regionsShownChanged();
    void watchedChanged();

private:
    void notifyRows(const QString& proxyName, const QList<int>& roles);
    void notifyDelays();
    void setWatched(bool watched);

    QList<ProxyCardRow> m_rows;
    // Rows per node name: a group may list a node twice.
    QHash<QString, QList<int>> m_rowsByName;
    QString m_selectedName;
    QString m_pinnedName;
    QString m_testUrl;
    // Rows whose delay changed since the last notice, in no order.
    QList<int> m_delayedRows;
    int m_watchers = 0;
    bool m_watched = false;
    bool m_regionsShown = false;
};

} // namespace nelmo

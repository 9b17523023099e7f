#pragma once

// A tray item's menu as a desktop's tray host reads and uses it: the StatusNotifierItem names the path
// of its menu, which is exported through the com.canonical.dbusmenu interface.

#include <QDBusConnection>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace nelmo::test {

struct DbusMenuEntry {
    int id = 0;
    QVariantMap properties;
    QList<DbusMenuEntry> children;
};

class DbusMenuClient {
public:
    // `itemService`: the bus name the item registered with the watcher.
    DbusMenuClient(QDBusConnection bus, QString itemService);

    // The whole menu; none when the item or its menu does not answer.
    std::optional<DbusMenuEntry> layout() const;
    // One line per entry of the menu's first level: its label, "[x] " or "[ ] " before a check box's
    // label, "---" for a separator.
    QStringList rows() const;
    // The id of the first-level entry labelled `label`.
    std::optional<int> idOf(const QString& label) const;
    // Chooses the entry as a click in the host's menu does; true when the item took the event.
    bool click(int id) const;
    // A left click on the icon.
    bool activate() const;

private:
    std::optional<QString> menuPath() const;

    QDBusConnection m_bus;
    QString m_itemService;
};

} // namespace nelmo::test

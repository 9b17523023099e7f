/*
 * Reads and operates a tray item's menu over D-Bus, as a desktop panel would. Each query first
 * asks the item where its menu lives, then fetches the whole layout and decodes it into a tree,
 * from which the text rows and entry ids are taken. Nothing is cached between calls, so each
 * answer reflects the menu at that moment. The calls block, and failures come back as empty
 * results or false.
 */
#include "support/dbus_menu.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace nelmo::test {

namespace {

constexpr auto kItemPath = "/StatusNotifierItem";
constexpr auto kItemInterface = "org.kde.StatusNotifierItem";
constexpr auto kMenuInterface = "com.canonical.dbusmenu";
constexpr int kCallLimitMs = 5000;

// A layout node travels as (ia{sv}av), each child as a variant holding such a node.
void readEntry(const QDBusArgument& argument, DbusMenuEntry& entry) {
    // Fields must be read in the order of the signature: id, properties, then the array of
    // children.
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        DbusMenuEntry childEntry;
        // The variant holds the child still marshalled, so it is decoded by the same function, one
        // level deeper each time.
        readEntry(child.variant().value<QDBusArgument>(), childEntry);
        entry.children.append(std::move(childEntry));
    }
    argument.endArray();
    argument.endStructure();
}

// A ticked entry labelled Mode gives "[x] Mode", an unticked one "[ ] Mode"; any toggle state
// other than 1 counts as unticked.
QString rowOf(const DbusMenuEntry& entry) {
    if (entry.properties.value("type").toString() == "separator") {
        return "---";
    }
    const QString label = entry.properties.value("label").toString();
    if (entry.properties.value("toggle-type").toString().isEmpty()) {
        return label;
    }
    return (entry.properties.value("toggle-state").toInt() == 1 ? "[x] " : "[ ] ") + label;
}

} // namespace

DbusMenuClient::DbusMenuClient(QDBusConnection bus, QString itemService)
    : m_bus(std::move(bus))
    , m_itemService(std::move(itemService)) {}

std::optional<QString> DbusMenuClient::menuPath() const {
    QDBusMessage get =
        QDBusMessage::createMethodCall(m_itemService, kItemPath, "org.freedesktop.DBus.Properties", "Get");
    get << QString(kItemInterface) << QStringLiteral("Menu");
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, kCallLimitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    const QVariant path = reply.arguments().first().value<QDBusVariant>().variant();
    return path.value<QDBusObjectPath>().path();
}

std::optional<DbusMenuEntry> DbusMenuClient::layout() const {
    const std::optional<QString> path = menuPath();
    if (!path) {
        return std::nullopt;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(m_itemService, *path, kMenuInterface, "GetLayout");
    // Parent 0 is the root, depth -1 asks for all levels, and an empty name list asks for every
    // property.
    get << 0 << -1 << QStringList();
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, kCallLimitMs);
    // A full reply has two arguments, the layout's revision and then the root node.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        return std::nullopt;
    }
    DbusMenuEntry root;
    readEntry(reply.arguments().at(1).value<QDBusArgument>(), root);
    return root;
}

// Only the top level is listed, without submenu entries. A failed call and an empty menu both give
// an empty list.
QStringList DbusMenuClient::rows() const {
    QStringList out;
    if (const std::optional<DbusMenuEntry> root = layout()) {
        for (const DbusMenuEntry& entry : root->children) {
            out.append(rowOf(entry));
        }
    }
    return out;
}

// The first top-level match wins when labels repeat. The label is compared bare, without the
// toggle mark that rows() puts before it.
std::optional<int> DbusMenuClient::idOf(const QString& label) const {
    if (const std::optional<DbusMenuEntry> root = layout()) {
        for (const DbusMenuEntry& entry : root->children) {
            if (entry.properties.value("label").toString() == label) {
                return entry.id;
            }
        }
    }
    return std::nullopt;
}

bool DbusMenuClient::click(int id) const {
    const std::optional<QString> path = menuPath();
    if (!path) {
        return false;
    }
    QDBusMessage event = QDBusMessage::createMethodCall(m_itemService, *path, kMenuInterface, "Event");
    // The signature is isvu, so the data must be wrapped in a variant and the timestamp must be
    // unsigned.
    event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString())) << 0u;
    // True means the call was answered, not that the entry's action has had its effect.
    return m_bus.call(event, QDBus::Block, kCallLimitMs).type() == QDBusMessage::ReplyMessage;
}

bool DbusMenuClient::activate() const {
    QDBusMessage activate =
        QDBusMessage::createMethodCall(m_itemService, kItemPath, kItemInterface, "Activate");
    // The two integers are the screen position of the click.
    activate << 0 << 0;
    return m_bus.call(activate, QDBus::Block, kCallLimitMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace nelmo::test

#pragma once

// What a screen reader meets on an item, readable from a Qt Quick Test as `AccessibleProbe`: its role,
// name, description, states and actions, and a way to run an action as an assistive technology would.
// Accessibility is switched on for the whole process, as it is once a screen reader is running.

#include <QAccessible>
#include <QMetaEnum>
#include <QObject>
#include <QQuickItem>
#include <QVariantMap>

namespace nelmo::test {

class AccessibleProbe : public QObject {
    Q_OBJECT

public:
    explicit AccessibleProbe(QObject* parent = nullptr)
        : QObject(parent) {
        QAccessible::setActive(true);
    }

    // role (as its enumerator's name), name, description, value, checkable, checked, selected, actions.
    Q_INVOKABLE QVariantMap read(QQuickItem* item) const {
        QAccessibleInterface* element = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!element) {
            return {};
        }
        const QAccessible::State state = element->state();
        return {
            {QStringLiteral("role"),
             QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role()))},
            {QStringLiteral("name"), element->text(QAccessible::Name)},
            {QStringLiteral("description"), element->text(QAccessible::Description)},
            {QStringLiteral("value"), element->text(QAccessible::Value)},
            {QStringLiteral("checkable"), bool(state.checkable)},
            {QStringLiteral("checked"), bool(state.checked)},
            {QStringLiteral("selected"), bool(state.selected)},
            {QStringLiteral("actions"),
             element->actionInterface() ? element->actionInterface()->actionNames() : QStringList()},
        };
    }

    // Runs the action a screen reader offers under `action` (such as "Press" or "Scroll Up").
    Q_INVOKABLE bool act(QQuickItem* item, const QString& action) const {
        QAccessibleInterface* element = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface* actions = element ? element->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(action)) {
            return false;
        }
        actions->doAction(action);
        return true;
    }
};

} // namespace nelmo::test

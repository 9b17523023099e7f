#pragma once

// A hook for tests of the whole program: with NELMO_ACCESSIBLE_TREE=<file> in the environment, the
// accessible tree of each window (what a screen reader sees: role, name, value and the focused, selected
// and checked states of every element shown, and which one the keyboard's focus ring is drawn around) is
// written to the file after the frames it drew, at most five times a second. Nothing happens without
// the variable.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

namespace nelmo {

class AccessibleTreeDump : public QObject {
    Q_OBJECT
public:
    // Follows `window` when the variable is set.
    static void followIfAsked(QQuickWindow& window);

    // One line per element shown, indented by depth: "<role>: <name>", and " = <value>" when it has one
    // (the text of a text field).
    static QString treeOf(QQuickWindow& window);

private:
    AccessibleTreeDump(QQuickWindow& window, QString path);
    void write();

    QPointer<QQuickWindow> m_window;
    QString m_path;
    bool m_pending = false;
};

} // namespace nelmo

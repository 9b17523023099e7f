#pragma once

// Acting on the window's controls by their accessible names, as a screen reader's user does: a hook
// for tests of the whole program. With NELMO_ACCESSIBLE_ACTIONS=<file> in the environment, every line
// appended to the file is carried out on the window: "press <element>" presses the first element shown
// with that name, "type <element><tab><text>" puts the text into it, "open <page>" opens a page of the
// registry that no navigation entry offers. An element is named by its accessible name, or by its role and
// name as "Button:Sign in" where two elements share a name. Both act only on elements a user can reach: while
// a modal dialog or sheet is open, those under it are passed over. A line waits until the window shows what
// it names, for at most `giveUpAfter`; then it is passed over with a warning, so one line that can never be
// carried out does not hold back the rest. Nothing happens without the variable.

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <chrono>

namespace nelmo {

class AccessibleActions : public QObject {
    Q_OBJECT
public:
    // Follows the file of `window` when the variable is set.
    static void followIfAsked(QQuickWindow& window);
    // Follows the file at `path` for as long as `window` lives.
    static void follow(QQuickWindow& window, const QString& path, std::chrono::milliseconds giveUpAfter);

    // The first element shown that `element` names (see above), depth first; none when there is none.
    static QAccessibleInterface* find(QQuickWindow& window, const QString& element);
    // Scrolls the first element that `element` names and a user can reach into view and presses it: a
    // button as a screen reader's Press does, anything else by a click in its middle;
    // false when there is no such element, it is disabled, it is still moving in (scaled or faded) or its
    // middle stays outside the window.
    static bool press(QQuickWindow& window, const QString& element);
    // Replaces the text of the first element that `element` names and a user can reach; false when there
    // is no such element or its text cannot be edited.
    static bool type(QQuickWindow& window, const QString& element, const QString& text);
    // Pushes the page of the registry's key (a page no navigation entry offers, such as "ProfilesView")
    // as a screen would; false while the window has no routes' host or the page is unknown. A push that
    // fails is reported once, not tried again.
    static bool open(QQuickWindow& window, const QString& pageName);
    // One line of the file; false when it names no element or no action.
    static bool perform(QQuickWindow& window, const QString& line);

private:
    AccessibleActions(QQuickWindow& window, QString path, std::chrono::milliseconds giveUpAfter);
    void readNewLines();
    void performWaitingLines();

    QPointer<QQuickWindow> m_window;
    QString m_path;
    std::chrono::milliseconds m_giveUpAfter;
    qint64 m_readUpTo = 0;
    // A line that named nothing yet is tried again, so lines may run ahead of the window.
    QStringList m_waiting;
    // Since when the first waiting line has been tried.
    QElapsedTimer m_firstTriedFor;
};

} // namespace nelmo

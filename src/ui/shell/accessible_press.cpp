/*
 * Polls a file for element names and presses each named element through its accessibility
 * interface. followIfAsked() creates a follower owned by the window, whose timer calls
 * readNewLines(), which hands every complete new line to press().
 */
#include "ui/shell/accessible_press.h"

#include <QAccessible>
#include <QFile>
#include <QTimer>

namespace nelmo {

namespace {

constexpr int pressReadPeriodMs = 200;
constexpr int maxPressDepth = 64;

QAccessibleInterface* findShown(QAccessibleInterface* element, const QString& name, int depth) {
    // An invisible element hides its whole subtree from the search. The name is compared before
    // the children are visited, so a parent wins over a child of the same name.
    if (!element || !element->isValid() || element->state().invisible || depth > maxPressDepth) {
        return nullptr;
    }
    if (element->text(QAccessible::Name) == name) {
        return element;
    }
    for (int i = 0; i < element->childCount(); ++i) {
        if (QAccessibleInterface* found = findShown(element->child(i), name, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void AccessiblePress::followIfAsked(QQuickWindow& window) {
    const QString path = qEnvironmentVariable("NELMO_ACCESSIBLE_PRESS");
    if (!path.isEmpty()) {
        new AccessiblePress(window, path);
    }
}

bool AccessiblePress::press(QQuickWindow& window, const QString& name) {
    QAccessibleInterface* element = findShown(QAccessible::queryAccessibleInterface(&window), name, 0);
    QAccessibleActionInterface* actions = element ? element->actionInterface() : nullptr;
    // The first match decides: if it offers no press action, later elements of that name are not
    // tried.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

AccessiblePress::AccessiblePress(QQuickWindow& window, QString path)
    : QObject(&window)
    , m_window(&window)
    , m_path(std::move(path)) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &AccessiblePress::readNewLines);
    timer->start(pressReadPeriodMs);
}

void AccessiblePress::readNewLines() {
    QFile file(m_path);
    if (!m_window || !file.open(QIODevice::ReadOnly) || file.size() <= m_readUpTo) {
        return;
    }
    file.seek(m_readUpTo);
    const QByteArray added = file.readAll();
    // Without a newline lastIndexOf gives -1, so nothing is consumed. With "OK\nCan" it gives 2,
    // so three bytes are taken and "Can" is read again at a later poll.
    const qsizetype complete = added.lastIndexOf('\n') + 1;
    // Advanced before any press, so a poll that runs while a press is still being handled does not
    // repeat these lines.
    m_readUpTo += complete;
    for (const QByteArray& line : added.left(complete).split('\n')) {
        if (!line.isEmpty() && !press(*m_window, QString::fromUtf8(line))) {
            qWarning("Nothing shown can be pressed under the name %s", line.constData());
        }
    }
}

} // namespace nelmo

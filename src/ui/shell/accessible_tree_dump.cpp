/*
 * Writes the window's accessible tree to a file as indented text, shortly after the window
 * animates a frame. The constructor's handler starts a one-shot timer and sets m_pending, and
 * write() clears it and saves what treeOf() returns. treeOf() finds the ringed control once and
 * passes it down through appendTree().
 */
#include "ui/shell/accessible_tree_dump.h"

#include "ui/kit/keyboard_focus.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QSaveFile>
#include <QTimer>

namespace nelmo {

namespace {

constexpr int writePauseMs = 200;
// Deeper trees are cut off; a window's tree is far shallower.
constexpr int maxDepth = 64;

// The states a test reads besides the text: "[focused]", "[selected]", "[checked]", in that order, and
// "[ring]" when the keyboard's focus ring is drawn around the element.
QString statesOf(const QAccessible::State& state, bool ringed) {
    QString out;
    if (state.focused) {
        out += QStringLiteral(" [focused]");
    }
    if (state.selected) {
        out += QStringLiteral(" [selected]");
    }
    if (state.checked) {
        out += QStringLiteral(" [checked]");
    }
    if (ringed) {
        out += QStringLiteral(" [ring]");
    }
    return out;
}

// The control the window's focus ring is drawn around, if any.
const QObject* ringedIn(QQuickWindow& window) {
    // Only direct children of the content item are looked at, and the first KeyboardFocus among
    // them settles the answer.
    for (const QQuickItem* child : window.contentItem()->childItems()) {
        if (const auto* focus = qobject_cast<const KeyboardFocus*>(child)) {
            return focus->ringed();
        }
    }
    return nullptr;
}

void appendTree(QString& out, QAccessibleInterface* element, int depth, const QObject* ringed) {
    if (!element || !element->isValid() || element->state().invisible || depth > maxDepth) {
        return;
    }
    const QString role =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role()));
    const QString value = element->text(QAccessible::Value);
    // A focused field at depth 2 gives four spaces and then "EditableText: Email = a [focused]".
    // An element may have no object, so the ring is compared only when there is a ringed control;
    // otherwise two nulls would match.
    out += QString(depth * 2, u' ') + role + QStringLiteral(": ") + element->text(QAccessible::Name) +
           (value.isEmpty() ? QString() : QStringLiteral(" = ") + value) +
           statesOf(element->state(), ringed && element->object() == ringed) + u'\n';
    for (int i = 0; i < element->childCount(); ++i) {
        appendTree(out, element->child(i), depth + 1, ringed);
    }
}

} // namespace

void AccessibleTreeDump::followIfAsked(QQuickWindow& window) {
    const QString path = qEnvironmentVariable("NELMO_ACCESSIBLE_TREE");
    if (!path.isEmpty()) {
        new AccessibleTreeDump(window, path);
    }
}

QString AccessibleTreeDump::treeOf(QQuickWindow& window) {
    QString out;
    appendTree(out, QAccessible::queryAccessibleInterface(&window), 0, ringedIn(window));
    return out;
}

AccessibleTreeDump::AccessibleTreeDump(QQuickWindow& window, QString path)
    : QObject(&window)
    , m_window(&window)
    , m_path(std::move(path)) {
    connect(&window, &QQuickWindow::afterAnimating, this, [this] {
        // Further frames do not restart the timer, so a steady animation cannot put the write off
        // forever. The tree is read when the timer fires and so includes what changed in the
        // meantime.
        if (!m_pending) {
            m_pending = true;
            QTimer::singleShot(writePauseMs, this, &AccessibleTreeDump::write);
        }
    });
}

void AccessibleTreeDump::write() {
    m_pending = false;
    if (!m_window) {
        return;
    }
    // QSaveFile replaces the target only on commit, so a test reading the path does not meet a
    // half-written tree. If opening fails, this write is skipped and a later frame starts another.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(treeOf(*m_window).toUtf8());
        file.commit();
    }
}

} // namespace nelmo

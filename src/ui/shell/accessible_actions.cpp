#include "ui/shell/accessible_actions.h"

#include "ui/home/page_registry.h"
#include "ui/kit/button_actions.h"
#include "ui/kit/focus_view.h"
#include "ui/kit/overlays.h"
#include "ui/shell/modal_layer.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqml.h>
#include <optional>

namespace nelmo {

namespace {

constexpr int actionPollMs = 200;
// Longer than any page of the program takes to show, even on a loaded machine.
constexpr std::chrono::milliseconds lineGiveUpAfter{30'000};
// Deeper trees are cut off; a window's tree is far shallower.
constexpr int maxSearchDepth = 64;

struct ElementName {
    QString name;
    std::optional<QAccessible::Role> role;
};

// Which elements a search may give: every one shown, or only those a user can act on.
enum class Reach { shown, actionable };

// "Role:name" when the part before the colon is a role's name, else the whole text is the name.
ElementName readElementName(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon > 0) {
        bool known = false;
        const int role = QMetaEnum::fromType<QAccessible::Role>().keyToValue(
            text.left(colon).toLatin1().constData(), &known);
        if (known) {
            return {text.mid(colon + 1), QAccessible::Role(role)};
        }
    }
    return {text, std::nullopt};
}

bool isActionable(QAccessibleInterface* element) {
    const auto* item = qobject_cast<const QQuickItem*>(element->object());
    return !item || !isUnderModalLayer(*item);
}

QAccessibleInterface* findIn(QAccessibleInterface* element, const ElementName& wanted, Reach reach,
                             int depth) {
    if (!element || !element->isValid() || element->state().invisible || depth > maxSearchDepth) {
        return nullptr;
    }
    if (element->text(QAccessible::Name) == wanted.name &&
        (!wanted.role || element->role() == *wanted.role) &&
        (reach == Reach::shown || isActionable(element))) {
        return element;
    }
    for (int i = 0; i < element->childCount(); ++i) {
        if (QAccessibleInterface* found = findIn(element->child(i), wanted, reach, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

// Whether the item and every item around it have come to rest: a control of a dialog still scaling in
// is not where it will be.
bool atRest(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->scale() != 1 || item->opacity() != 1) {
            return false;
        }
    }
    return true;
}

// "Outer > Inner": the first Inner inside the first Outer, where the window has several of that name (each
// card's menu button).
QAccessibleInterface* findInWindow(QQuickWindow& window, const QString& element, Reach reach) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&window);
    for (const QString& part : element.split(QStringLiteral(" > "))) {
        found = findIn(found, readElementName(part), reach, 0);
        if (!found) {
            return nullptr;
        }
    }
    return found;
}

} // namespace

void AccessibleActions::followIfAsked(QQuickWindow& window) {
    const QString path = qEnvironmentVariable("NELMO_ACCESSIBLE_ACTIONS");
    if (!path.isEmpty()) {
        follow(window, path, lineGiveUpAfter);
    }
}

void AccessibleActions::follow(QQuickWindow& window, const QString& path,
                               std::chrono::milliseconds giveUpAfter) {
    new AccessibleActions(window, path, giveUpAfter);
}

QAccessibleInterface* AccessibleActions::find(QQuickWindow& window, const QString& element) {
    return findInWindow(window, element, Reach::shown);
}

bool AccessibleActions::press(QQuickWindow& window, const QString& element) {
    QAccessibleInterface* found = findInWindow(window, element, Reach::actionable);
    auto* item = found ? qobject_cast<QQuickItem*>(found->object()) : nullptr;
    if (!item || !item->isEnabled() || !atRest(item)) {
        return false;
    }
    // A control below the fold of a scrolling page takes no click until it is scrolled to, as a user would.
    bringIntoView(*item);
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(), window.size()).contains(middle)) {
        return false;
    }
    // A button is pressed as a screen reader's Press does (ButtonActions), by its own Space: on X11 a click
    // sent to the window never reached the buttons of the window's own bar.
    if (item->inherits("QQuickAbstractButton")) {
        pressAsSpace(*item);
        return true;
    }
    // Any other control takes a click in its middle, as the user gives it.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, middle, window.mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    return true;
}

bool AccessibleActions::type(QQuickWindow& window, const QString& element, const QString& text) {
    QAccessibleInterface* found = findInWindow(window, element, Reach::actionable);
    if (!found || !found->state().editable || found->state().readOnly) {
        return false;
    }
    found->setText(QAccessible::Value, text);
    return true;
}

bool AccessibleActions::open(QQuickWindow& window, const QString& pageName) {
    bool known = false;
    const int page =
        QMetaEnum::fromType<PageRegistry::Page>().keyToValue(pageName.toLatin1().constData(), &known);
    QQmlEngine* engine = qmlEngine(&window);
    if (!known || !engine) {
        return false;
    }
    const int overlaysType = qmlTypeId("Nelmo", 1, 0, "Overlays");
    auto* overlays = engine->singletonInstance<Overlays*>(overlaysType);
    QQuickItem* host = overlays ? overlays->host() : nullptr;
    // The shown page's stack takes it, else the routes' own stack over the whole window.
    if (!host || !host->property("pageStack").value<QObject*>()) {
        return false;
    }
    auto* component = new QQmlComponent(engine, PageRegistry::urlOf(PageRegistry::Page(page)), host);
    const QJSValue hostValue = engine->newQObject(host);
    const QJSValue pushed =
        hostValue.property(QStringLiteral("pushPage"))
            .callWithInstance(hostValue, {engine->newQObject(component), QJSValue(), QJSValue()});
    // Carried out once either way: a push that failed half way may have shown the page, and trying it
    // again at every poll stacked a new copy of it each time.
    if (pushed.isError()) {
        qWarning("Accessible action: opening %s failed: %s", qPrintable(pageName),
                 qPrintable(pushed.toString()));
    }
    return true;
}

bool AccessibleActions::perform(QQuickWindow& window, const QString& line) {
    const QString command = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    if (command == QLatin1String("press")) {
        return press(window, rest);
    }
    if (command == QLatin1String("open")) {
        return open(window, rest);
    }
    if (command == QLatin1String("type")) {
        return type(window, rest.section(u'\t', 0, 0), rest.section(u'\t', 1));
    }
    return false;
}

AccessibleActions::AccessibleActions(QQuickWindow& window, QString path,
                                     std::chrono::milliseconds giveUpAfter)
    : QObject(&window)
    , m_window(&window)
    , m_path(std::move(path))
    , m_giveUpAfter(giveUpAfter) {
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &AccessibleActions::readNewLines);
    poll->start(actionPollMs);
}

void AccessibleActions::readNewLines() {
    QFile file(m_path);
    if (m_window && file.open(QIODevice::ReadOnly) && file.size() > m_readUpTo) {
        file.seek(m_readUpTo);
        const QByteArray added = file.readAll();
        // Only whole lines; a line still being written waits for its end.
        const qsizetype end = added.lastIndexOf('\n') + 1;
        m_readUpTo += end;
        for (const QByteArray& line : added.left(end).split('\n')) {
            if (!line.isEmpty()) {
                m_waiting.append(QString::fromUtf8(line));
            }
        }
    }
    performWaitingLines();
}

void AccessibleActions::performWaitingLines() {
    // In order: a line waits until the window shows what it names.
    while (m_window && !m_waiting.isEmpty()) {
        if (!m_firstTriedFor.isValid()) {
            m_firstTriedFor.start();
        }
        if (perform(*m_window, m_waiting.first())) {
            m_waiting.removeFirst();
            m_firstTriedFor.invalidate();
        } else if (m_firstTriedFor.elapsed() >= m_giveUpAfter.count()) {
            qWarning("Accessible action given up: %s", qPrintable(m_waiting.takeFirst()));
            m_firstTriedFor.invalidate();
        } else {
            return;
        }
    }
}

} // namespace nelmo

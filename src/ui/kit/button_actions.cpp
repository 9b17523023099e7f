#include "ui/kit/button_actions.h"

#include "ui/kit/accessible_attachment.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace nelmo {

namespace {

// Asked once for every object that enters the accessible tree, before Qt Quick describes it; it describes
// nothing itself, it only gives a button its actions. A button is in the tree once it has its
// `Accessible` attachment, which every control gets as soon as accessibility is on.
QAccessibleInterface* giveButtonActions(const QString&, QObject* object) {
    auto* button = qobject_cast<QQuickItem*>(object);
    if (!button || !button->inherits("QQuickAbstractButton") ||
        button->findChild<ButtonActions*>(QString(), Qt::FindDirectChildrenOnly)) {
        return nullptr;
    }
    if (QObject* attachment = accessibleAttachmentOf(*button)) {
        new ButtonActions(*button, *attachment);
    }
    return nullptr;
}

} // namespace

void pressAsSpace(QQuickItem& button, bool autoRepeat) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QCoreApplication::sendEvent(&button, &space);
    }
}

void ButtonActions::install() {
    static const bool installed = [] {
        QAccessible::installFactory(giveButtonActions);
        return true;
    }();
    Q_UNUSED(installed);
}

ButtonActions::ButtonActions(QQuickItem& button, QObject& attachment)
    : QObject(&button)
    , m_button(button)
    , m_attachment(&attachment) {
    connect(&attachment, SIGNAL(pressAction()), this, SLOT(press()));
    connect(&button, SIGNAL(checkableChanged()), this, SLOT(followCheckable()));
    connect(&attachment, SIGNAL(checkableChanged(bool)), this, SLOT(followCheckable()));
    followCheckable();
}

void ButtonActions::press() {
    if (m_button.isEnabled()) {
        pressAsSpace(m_button);
    }
}

void ButtonActions::followCheckable() {
    if (!m_attachment) {
        return;
    }
    // A button that draws its own checked state says so through its `Accessible` attachment.
    if (m_button.property("checkable").toBool() || m_attachment->property("checkable").toBool()) {
        connect(m_attachment, SIGNAL(toggleAction()), this, SLOT(press()), Qt::UniqueConnection);
    } else {
        disconnect(m_attachment, SIGNAL(toggleAction()), this, SLOT(press()));
    }
}

} // namespace nelmo

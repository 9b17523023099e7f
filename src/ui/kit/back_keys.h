#pragma once

// `BackKeys`: the keys and the mouse button a user goes back with, given to one item (a page or a frame
// with a back button): Escape, Alt+Left, the back key and the mouse's back button. While
// `BackKeys.enabled`, such a key that no control inside the item takes, or the back button clicked over
// the item where nothing inside takes it, emits `BackKeys.back`; the item does there what its back
// button does.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QEvent;
class QKeyEvent;
class QQuickItem;

namespace nelmo {

class BackKeysAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit BackKeysAttached(QObject* parent);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whether the key means back: Escape or the back key without modifiers, or Alt+Left.
    static bool isBackKey(const QKeyEvent& event);

Q_SIGNALS:
    void enabledChanged();
    void back();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void acceptBackButton();

    QPointer<QQuickItem> m_item;
    bool m_enabled = true;
};

class BackKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BackKeys is only used through its attached properties")
    QML_ATTACHED(nelmo::BackKeysAttached)

public:
    static BackKeysAttached* qmlAttachedProperties(QObject* object) { return new BackKeysAttached(object); }
};

} // namespace nelmo

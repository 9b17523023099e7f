#pragma once

// Where the kit's rows and buttons open their dialogs and sheets (singleton `Overlays`): the window's
// `OverlayHost` registers itself as `host`, the way a screen reaches the one navigator of its window.

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class Overlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The OverlayHost that shows dialogs and sheets; null while none is up.
    Q_PROPERTY(QQuickItem* host READ host WRITE setHost NOTIFY hostChanged)

public:
    // No default argument: Qt 6.4 makes a default-constructible singleton with its constructor and never
    // calls create().
    explicit Overlays(QObject* parent);
    static Overlays* create(QQmlEngine* engine, QJSEngine*);

    QQuickItem* host() const { return m_host; }
    void setHost(QQuickItem* host);

Q_SIGNALS:
    void hostChanged();

private:
    QPointer<QQuickItem> m_host;
};

} // namespace nelmo

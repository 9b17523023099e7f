#pragma once

// `FirstFrame`: turns `drawn` true once its window has drawn its first frame. What that frame does not
// show is made after it, so the window appears without waiting for screens it does not show yet.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class FirstFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    using QObject::QObject;

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    bool drawn() const { return m_drawn; }

Q_SIGNALS:
    void windowChanged();
    void drawnChanged();

private:
    void markDrawn();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_swapped;
    bool m_drawn = false;
};

} // namespace nelmo

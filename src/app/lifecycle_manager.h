#pragma once

// The application's life on the desktop: back in the foreground it draws again and, after the next
// frame, checks the public IP when none is known or running; a change of the desktop's colours
// records its brightness.

#include <QObject>

namespace nelmo {

class AppController;

class LifecycleManager : public QObject {
    Q_OBJECT
public:
    // Watches the application object; `controller` must outlive this object.
    explicit LifecycleManager(AppController& controller, QObject* parent = nullptr);

    void onStateChanged(Qt::ApplicationState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppController& m_controller;
};

} // namespace nelmo

#pragma once

// A window offscreen as start-up makes it for the controller's feedback: a page, the host of dialogs and
// sheets over it, the feedback host, which is the application's interface bridge while it lives, and the
// keyboard's focus ring with its keys.
// The current catalogue must be loaded first: the window's texts come from it.

#include "support/app_qml_engine.h"
#include "support/wait.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace nelmo::test {

class FeedbackWindow {
public:
    FeedbackWindow() {
        prepareAppEngine(m_engine);
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Nelmo
            ApplicationWindow {
                width: 800
                height: 600
                visible: true
                Item {
                    id: page
                    anchors.fill: parent
                }
                OverlayHost {
                    objectName: "overlays"
                    anchors.fill: parent
                    backdrop: page
                }
                FeedbackHost {}
                FocusRing {}
            })",
                          QUrl(QStringLiteral("file:feedback_window.qml")));
        m_root.reset(component.create());
        m_errors = component.errorString();
        m_window = qobject_cast<QQuickWindow*>(m_root.get());
        if (m_window && QTest::qWaitForWindowExposed(m_window)) {
            m_overlays = m_root->findChild<QObject*>(QStringLiteral("overlays"));
        }
    }
    FeedbackWindow(const FeedbackWindow&) = delete;
    FeedbackWindow& operator=(const FeedbackWindow&) = delete;

    // Whether the window is shown with its hosts; `errors` tells why not.
    bool isShown() const { return m_overlays != nullptr; }
    const QString& errors() const { return m_errors; }
    QQuickWindow* window() const { return m_window; }
    QObject* root() const { return m_root.get(); }

    // The dialog of the route on top once it is fully open; none when no dialog opens in time.
    QQuickItem* openDialog() const {
        QQuickItem* dialog = nullptr;
        waitUntil([&] {
            auto* route = m_overlays->property("topRoute").value<QObject*>();
            dialog = route && route->property("opened").toBool()
                         ? route->property("dialog").value<QQuickItem*>()
                         : nullptr;
            return dialog != nullptr;
        });
        return dialog;
    }
    // Whether every route has gone in time.
    bool noDialogLeft() const {
        return waitUntil([&] { return !m_overlays->property("topRoute").value<QObject*>(); });
    }

private:
    QQmlApplicationEngine m_engine;
    std::unique_ptr<QObject> m_root;
    QString m_errors;
    QQuickWindow* m_window = nullptr;
    QObject* m_overlays = nullptr;
};

} // namespace nelmo::test

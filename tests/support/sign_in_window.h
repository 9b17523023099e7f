#pragma once

// The sign-in screens in a window of their own, offscreen, as the application shows them: the gate
// around a stand-in home frame, the window's dialogs and toast, and, once signed in and asked for, the
// change-password page. The window is driven by its controls' accessible names.

#include "support/airport_screens.h"
#include "support/app_qml_engine.h"
#include "support/wait.h"
#include "ui/shell/accessible_actions.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace nelmo::test {

class SignInWindow {
public:
    // `width` decides the shell's layout, `height` whether its forms close up.
    explicit SignInWindow(SignInWorld& world, int width = 960, int height = 720)
        : m_screens(world) {
        prepareAppEngine(m_engine);
        m_engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Nelmo
            ApplicationWindow {
                id: window
                property bool changingPassword: false
                visible: true
                AirportAuthGate {
                    id: gate
                    anchors.fill: parent
                    home: Item {
                        Text { text: "Home frame"; Accessible.role: Accessible.StaticText; Accessible.name: text }
                        Loader {
                            anchors.fill: parent
                            active: window.changingPassword
                            sourceComponent: ChangePasswordPage {}
                        }
                    }
                }
                OverlayHost { anchors.fill: parent; backdrop: gate }
                ToastHost { anchors.fill: parent }
            })",
                          QUrl(QStringLiteral("file:sign_in_window.qml")));
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        if (m_window) {
            m_window->resize(width, height);
            if (!QTest::qWaitForWindowExposed(m_window)) {
                qWarning("the sign-in window was never exposed");
            }
        }
    }
    ~SignInWindow() { qDeleteAll(m_engine.rootObjects()); }
    SignInWindow(const SignInWindow&) = delete;
    SignInWindow& operator=(const SignInWindow&) = delete;

    QQuickWindow* window() const { return m_window; }
    AirportScreens& screens() { return m_screens; }
    AuthGate& gate() { return m_screens.gate; }

    // Starts the application; true once the stored session has been dealt with.
    bool start() {
        m_screens.started.set(true);
        return waitUntil([&] { return !m_screens.gate.progressShown(); }, 20000);
    }
    // Whether an element that `element` names is shown (see AccessibleActions), within `limitMs`.
    bool shows(const QString& element, int limitMs = 10000) const {
        return waitUntil([&] { return AccessibleActions::find(*m_window, element) != nullptr; }, limitMs);
    }
    bool showsNow(const QString& element) const {
        return AccessibleActions::find(*m_window, element) != nullptr;
    }
    // Only a laid-out window is clicked: a page made in this turn of the event loop still has its
    // positioners unrun and its controls piled up, so a click would land on whichever lies on top.
    bool press(const QString& element) {
        return waitUntil(
            [&] {
                return !QQuickTest::qIsPolishScheduled(m_window) &&
                       AccessibleActions::press(*m_window, element);
            },
            10000);
    }
    bool type(const QString& element, const QString& text) {
        return shows(element) && AccessibleActions::type(*m_window, element, text);
    }
    // Enter in the field that `element` names.
    bool enterIn(const QString& element) {
        if (!shows(element)) {
            return false;
        }
        auto* field = qobject_cast<QQuickItem*>(AccessibleActions::find(*m_window, element)->object());
        if (!field) {
            return false;
        }
        field->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Return);
        return true;
    }
    void showChangePassword() { m_window->setProperty("changingPassword", true); }

private:
    AirportScreens m_screens;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace nelmo::test

import QtQuick
import QtQuick.Controls
import Nelmo

// The root of the interface around the home frame: a progress surface until the application has
// started and the stored session is dealt with, then the sign-in screen or the home frame. The
// registration page and the legal page open over either.
Item {
    id: root

    // The home frame, made when it first shows and kept while the sign-in page shows after it.
    property Component home
    // From the first time the home frame shows on: a home given by its file need not be loaded before.
    readonly property bool homeWanted: homeLoader.active
    readonly property QtObject gate: Airport.gate

    function openRegisterPage() {
        registerPage.active = true
    }
    function openLegalPage(tab: int) {
        legalPage.setSource("legal/AirportLegalPage.qml", {
            tab: tab
        })
        legalPage.active = true
    }

    // Made in slices between frames; the waiting surface shows until it is ready.
    Loader {
        id: homeLoader

        objectName: "homeLoader"
        anchors.fill: parent
        visible: root.gate.homeShown
        active: false
        asynchronous: true
        sourceComponent: root.home
    }
    // Once made, the home frame stays: leaving it active after the gate moves on keeps its pages.
    Binding {
        target: homeLoader
        property: "active"
        value: true
        when: root.gate.homeShown
        restoreMode: Binding.RestoreNone
    }

    WaitingSurface {
        anchors.fill: parent
        visible: root.gate.progressShown || (root.gate.homeShown && homeLoader.status !== Loader.Ready)
    }

    // The pages' files are loaded when they first show: a start with a session loads no sign-in page.
    Loader {
        id: signInPage

        objectName: "signInPage"
        anchors.fill: parent
        active: root.gate.signInShown
        source: "signin/AirportAuthShell.qml"
    }
    Connections {
        target: signInPage.item

        function onAuthenticated() {
            root.gate.authenticated()
        }
        function onSignUpRequested() {
            root.openRegisterPage()
        }
        function onLegalRequested(tab: int) {
            root.openLegalPage(tab)
        }
    }

    // The sign-up screen as a page of its own; it closes after a sign-up or a sign-in on it.
    Loader {
        id: registerPage

        anchors.fill: parent
        active: false
        source: "signin/AirportRegisterPage.qml"
    }
    Connections {
        target: registerPage.item

        function onAuthenticated() {
            registerPage.active = false
            root.gate.authenticated()
        }
        function onSignUpRequested() {
            root.openRegisterPage()
        }
        function onLegalRequested(tab: int) {
            root.openLegalPage(tab)
        }
        function onClosed() {
            registerPage.active = false
        }
    }

    Loader {
        id: legalPage

        anchors.fill: parent
        active: false
    }
    Connections {
        target: legalPage.item

        function onDone() {
            legalPage.active = false
        }
    }

    PlanExhaustedPrompt {
        form: root.gate
        onSignUp: root.openRegisterPage()
    }
    UpdateOffer {}
}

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
    readonly property QtObject gate: Airport.gate

    function openRegisterPage() {
        registerPage.active = true
    }
    function openLegalPage(tab: int) {
        legalPage.tab = tab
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

    Loader {
        objectName: "signInPage"
        anchors.fill: parent
        active: root.gate.signInShown
        sourceComponent: AirportAuthShell {
            onAuthenticated: root.gate.authenticated()
            onSignUpRequested: root.openRegisterPage()
            onLegalRequested: tab => root.openLegalPage(tab)
        }
    }

    // The sign-up screen as a page of its own; it closes after a sign-up or a sign-in on it.
    Loader {
        id: registerPage

        anchors.fill: parent
        active: false
        sourceComponent: AirportAuthShell {
            initialTab: 1
            onAuthenticated: {
                registerPage.active = false
                root.gate.authenticated()
            }
            onSignUpRequested: root.openRegisterPage()
            onLegalRequested: tab => root.openLegalPage(tab)

            IconButton {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 12
                iconName: "arrow_back"
                iconColor: parent.wide ? "white" : Theme.scheme.onSurfaceVariant
                text: ToolkitTexts.back
                onClicked: registerPage.active = false
            }
        }
    }

    Loader {
        id: legalPage

        property int tab: AirportLegalPage.Terms

        anchors.fill: parent
        active: false
        sourceComponent: AirportLegalPage {
            tab: legalPage.tab
            onDone: legalPage.active = false
        }
    }

    PlanExhaustedPrompt {
        form: root.gate
        onSignUp: root.openRegisterPage()
    }
    UpdateOffer {}
}

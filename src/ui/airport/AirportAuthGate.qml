import QtQuick
import QtQuick.Controls
import Nelmo

// The root of the interface around the home frame: a progress surface until the application has
// started and the stored session is dealt with, then the sign-in screen or the home frame. The
// registration page and the legal page open over either.
Item {
    id: root

    // The home frame, made when it shows and released with the session: the next account starts on
    // fresh pages, with nothing typed, searched or opened by the one before.
    property Component home
    // While the home frame shows: a home given by its file need not be loaded before.
    readonly property bool homeWanted: homeLoader.active
    readonly property QtObject gate: Airport.gate
    // "Sign Up" was chosen in the plan-exhausted dialog of the sign-up page's own attempt: the page that
    // closes once that attempt ends leaves a fresh one in its place.
    property bool signUpAgain: false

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
        active: root.gate.homeShown
        asynchronous: true
        sourceComponent: root.home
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
            if (root.signUpAgain) {
                root.signUpAgain = false
                Qt.callLater(root.openRegisterPage)
            }
        }
        function onSignUpRequested() {
            root.signUpAgain = true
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

import QtQuick
import Nelmo

// The form of the shown tab, made fresh at each switch: the old form fades out while the new one fades
// in, both at the top, and the height follows the new form.
Item {
    id: root

    // 0 sign in, 1 sign up.
    required property int tab
    // A short window: the forms close up their gaps.
    property bool tight: false

    readonly property int fadeDuration: 220
    readonly property int resizeDuration: 320
    // The height follows a new form, or the old one fades out.
    readonly property bool moving: resize.running || switcher.switching

    signal authenticated
    signal signUpRequested
    signal legalRequested(int tab)

    implicitHeight: switcher.implicitHeight

    Behavior on implicitHeight {
        NumberAnimation {
            id: resize

            duration: root.resizeDuration
            easing.type: Easing.InOutCubic
        }
    }

    ChildSwitcher {
        id: switcher

        width: root.width
        value: root.tab
        duration: root.fadeDuration
        alignment: Qt.AlignHCenter | Qt.AlignTop
        enteringLook: function (item, progress) {
            item.opacity = 1 - Math.pow(1 - progress, 3)
        }
        leavingLook: function (item, progress) {
            item.opacity = 1 - Math.pow(progress, 3)
        }
        delegate: Loader {
            id: form

            required property var value

            width: switcher.width
            // By file: the form of the other tab is loaded when first shown.
            source: form.value === 0 ? "AirportLoginForm.qml" : "AirportRegisterForm.qml"
            onLoaded: form.item.tight = Qt.binding(() => root.tight)

            Connections {
                target: form.item
                ignoreUnknownSignals: true

                function onAuthenticated() {
                    root.authenticated()
                }
                function onSignUpRequested() {
                    root.signUpRequested()
                }
                function onLegalRequested(tab: int) {
                    root.legalRequested(tab)
                }
            }
        }
    }
}

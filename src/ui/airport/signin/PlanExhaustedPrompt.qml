import QtQuick
import QtQuick.Controls
import Nelmo

// Shows the plan-exhausted dialog when a form asks for it (a tap outside does not close it) and tells
// the form once it is closed.
Item {
    id: root

    // A sign-in or registration form's view model.
    required property QtObject form

    // "Sign Up" was chosen.
    signal signUp

    Connections {
        target: root.form

        function onPlanExhaustedShown() {
            // The dialog's file is loaded when it is first asked for.
            const dialog = Qt.createComponent("PlanExhaustedDialog.qml")
            const route = Overlays.host.showCommonDialog(dialog, {}, chosen => {
                // Told before the form hears of the closing: the form's attempt may end at once and
                // take this prompt with it.
                if (chosen === true) {
                    root.signUp()
                }
                root.form.planExhaustedClosed()
            })
            route.closePolicy = Popup.NoAutoClose
        }
    }
}

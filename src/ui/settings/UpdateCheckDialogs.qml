import QtQuick
import QtQuick.Controls
import Nelmo

// The dialogs of the update check the user started: "Checking..." while the panel is asked, which
// tapping outside does not close and which goes when the check ends or its page does, then the dialog
// of the outcome.
Item {
    id: root

    required property UpdateCheckFlow flow
    property Popup loading: null

    function closeLoading() {
        if (root.loading)
            root.loading.closeWith(undefined)
        root.loading = null
    }

    Component.onDestruction: root.closeLoading()

    Connections {
        target: root.flow

        function onCheckingChanged() {
            if (root.flow.checking)
                root.loading = Overlays.host.showLoading(qsTrId("checking"))
            else
                root.closeLoading()
        }
        function onFinished(outcome: int, text: string, offer: UpdateDialogModel) {
            if (outcome === UpdateCheckFlow.NewVersion) {
                // The dialog lets the model go when it is itself destroyed: its texts are bound to it until then.
                Overlays.host.showCommonDialog(Qt.createComponent("../airport/UpdateDialog.qml"), {
                    model: offer
                }, null)
            } else {
                Overlays.host.showCommonDialog(Qt.createComponent("UpdateResultDialog.qml"), {
                    outcome: outcome,
                    message: text
                }, null)
            }
        }
    }
}

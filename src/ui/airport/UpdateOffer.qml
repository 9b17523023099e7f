import QtQuick
import QtQuick.Controls
import Nelmo

// Shows the new-version dialog that the update check offers after a sign-in or a restored session.
Item {
    id: root

    Connections {
        target: Airport

        function onUpdateOffered(model: QtObject) {
            // The dialog lets the model go when it is itself destroyed: its texts are bound to it until then.
            Overlays.host.showCommonDialog(Qt.createComponent("UpdateDialog.qml"), {
                model: model
            }, null)
        }
    }
}

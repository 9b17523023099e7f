import QtQuick
import QtQuick.Controls
import Nelmo

// Shows the new-version dialog that the update check offers after a sign-in or a restored session.
Item {
    id: root

    Connections {
        target: Airport

        function onUpdateOffered(model: QtObject) {
            Overlays.host.showCommonDialog(dialog, {
                model: model
            }, () => model.destroy())
        }
    }
    Component {
        id: dialog

        UpdateDialog {}
    }
}

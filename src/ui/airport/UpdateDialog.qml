import QtQuick
import QtQuick.Controls
import Nelmo

// "Discover the new version": the version offered, the download hint when the panel gave an address,
// and the button that opens it. The model goes with the dialog.
CommonDialog {
    id: root

    required property QtObject model

    readonly property real iconSize: 26
    readonly property real versionSize: 18
    readonly property real hintSize: 13

    title: qsTrId("discoverNewVersion")
    Component.onDestruction: root.model.destroy()
    icon: Component {
        KitIcon {
            name: "system_update"
            size: root.iconSize
            color: Theme.scheme.primary
        }
    }
    actions: [
        DialogButton {
            text: qsTrId("cancel")
            onClicked: root.done(false)
        },
        FilledButton {
            text: qsTrId("goDownload")
            onClicked: {
                root.model.goDownload()
                root.done(true)
            }
        }
    ]

    Column {
        spacing: Theme.space.medium

        Text {
            text: root.model.versionLine
            font: Theme.textTheme.bodyLarge.withSize(root.versionSize).withWeight(Font.Bold).font
            color: Theme.scheme.onSurface
        }
        Text {
            visible: root.model.showsDownloadHint
            text: qsTrId("goDownload")
            font: Theme.textTheme.bodySmall.withSize(root.hintSize).font
            color: Theme.palette.slate
        }
    }
}

import QtQuick
import Nelmo

// The outcome of the update check the user started when there is nothing to download: not signed in,
// the failure in the user's words (small and monospace), or already the latest version.
CommonDialog {
    id: root

    // An UpdateCheckFlow outcome other than NewVersion.
    required property int outcome
    // The failure's text.
    property string message: ""

    readonly property real messageWidth: 300
    readonly property bool failed: root.outcome === UpdateCheckFlow.Failed

    title: qsTrId("checkUpdate")
    icon: root.outcome === UpdateCheckFlow.NotSignedIn ? null : root.failed ? errorMark : latestMark
    actions: [
        DialogButton {
            text: qsTrId("confirm")
            onClicked: root.done(true)
        }
    ]

    Component {
        id: errorMark

        KitIcon {
            name: "error"
            color: Theme.scheme.error
        }
    }
    Component {
        id: latestMark

        KitIcon {
            name: "check_circle"
            color: Theme.palette.protectedGreen
        }
    }

    Text {
        objectName: "updateResultText"
        width: Math.min(root.messageWidth, parent.width)
        text: root.failed ? root.message : root.outcome === UpdateCheckFlow.NotSignedIn ? qsTrId("notLoggedIn")
            : qsTrId("checkUpdateError")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: root.failed ? Theme.textTheme.bodySmall.toJetBrainsMono().font : root.contentFont
        color: root.contentColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

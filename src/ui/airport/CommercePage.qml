pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A page of the account's invites or orders under a title bar with the refresh button: with a back arrow
// on its own (it closes through `done`), without one embedded in the account's detail pane. What the
// page shows stands in `body`, under the bar.
Rectangle {
    id: root

    required property string title
    property bool embedded: true
    // A refresh runs: the button shows its ring.
    property bool refreshing: false
    default property alias content: body.data
    readonly property alias body: body
    readonly property real padding: Theme.space.xLarge

    signal done(var result)
    signal refreshRequested

    color: root.embedded ? Theme.palette.white : Theme.palette.page
    Accessible.role: Accessible.Pane
    Accessible.name: root.title

    CommonScaffold {
        anchors.fill: parent
        title: root.title
        backgroundColor: root.color
        backAction: root.embedded ? null : () => root.done(undefined)
        actions: [
            CommerceRefreshButton {
                busy: root.refreshing
                onClicked: root.refreshRequested()
            }
        ]

        Item {
            id: body

            anchors.fill: parent
        }
    }
}

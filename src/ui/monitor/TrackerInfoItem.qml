pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nelmo

// One connection or request: "tcp://host/address:port", then its age, process and traffic, then its
// proxy chain as chips that hand their name to `keywordChosen`. With `closable` a block-sign button ends
// the strip and closes the entry, as does the same button in its details. Pressing the row shows the
// details in a side sheet.
T.ItemDelegate {
    id: root

    required property string trackerId
    required property string desc
    required property string subtitle
    required property var chains
    required property var details
    // "Connection details" or "Request details".
    required property string detailsTitle
    property bool closable: false

    readonly property real horizontalInset: 16
    readonly property real verticalInset: 8
    readonly property real lineGap: 4
    readonly property real chipGap: 8
    readonly property real dividerThickness: 1
    readonly property real chipStripHeight: Theme.measure.bodySmallHeight + 20

    signal keywordChosen(string keyword)
    signal closeRequested(string trackerId)

    function openDetails() {
        Overlays.host.showExtend(detailsSheet, {}, {}, null)
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: column.implicitHeight + 2 * root.verticalInset + root.dividerThickness
    hoverEnabled: true
    Accessible.role: Accessible.ListItem
    Accessible.name: root.desc
    Accessible.description: root.subtitle
    onClicked: root.openDetails()

    background: Rectangle {
        color: Theme.withAlpha(Theme.scheme.onSurface, root.down ? 26 : root.hovered ? 20 : 0)

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.dividerThickness
            color: Theme.scheme.outlineVariant
        }
    }
    contentItem: Item {
        Column {
            id: column

            x: root.horizontalInset
            y: root.verticalInset
            width: root.width - 2 * root.horizontalInset
            spacing: root.lineGap

            Text {
                width: parent.width
                text: root.desc
                wrapMode: Text.WrapAnywhere
                font: Theme.textTheme.bodyLarge.font
                color: Theme.scheme.onSurface
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: root.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textTheme.bodyMedium.font
                color: Theme.scheme.onSurfaceVariant
                Accessible.ignored: true
            }
            Item {
                width: parent.width
                height: root.chipStripHeight

                ListView {
                    anchors.left: parent.left
                    anchors.right: closeButton.visible ? closeButton.left : parent.right
                    height: parent.height
                    orientation: ListView.Horizontal
                    spacing: root.chipGap
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.chains
                    delegate: CommonChip {
                        required property string modelData

                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        label: modelData
                        labelStyle: Theme.textTheme.bodySmall
                        onClicked: root.keywordChosen(modelData)
                    }
                }
                MinIconButton {
                    id: closeButton

                    objectName: "closeConnectionButton"
                    visible: root.closable
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "block"
                    // A block sign alone, without a tooltip; the name is for screen readers.
                    Accessible.name: qsTrId("closeConnection")
                    onClicked: root.closeRequested(root.trackerId)
                }
            }
        }
    }

    Component {
        id: detailsSheet

        AdaptiveSheetScaffold {
            id: sheet

            // Made for every sheet, shown only for an entry that can be closed.
            property Item closeAction: MinIconButton {
                objectName: "closeFromDetailsButton"
                iconName: "block"
                Accessible.name: qsTrId("closeConnection")
                onClicked: {
                    root.closeRequested(root.trackerId)
                    sheet.done(undefined)
                }
            }

            title: root.detailsTitle
            actions: root.closable ? [sheet.closeAction] : []

            TrackerInfoDetailView {
                anchors.fill: parent
                details: root.details
                Accessible.name: root.detailsTitle
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The resources page: the four geo data files, each with its size and age, the address it is downloaded
// from, and Edit (a new address) and Sync (the core downloads it again; a spinner while it does).
CommonScaffold {
    id: root

    readonly property real padding: Theme.space.xLarge
    readonly property real spinnerSize: 20

    title: qsTrId("resources")

    GeoDataModel {
        id: geoData
    }

    Flickable {
        anchors.fill: parent
        contentHeight: rows.implicitHeight + 2 * root.padding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows

            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding

            Repeater {
                model: geoData

                Column {
                    id: row

                    required property int index
                    required property string label
                    required property string fileLine
                    required property string address
                    required property bool updating
                    required property bool resetOffered

                    objectName: "geo_" + row.label
                    width: rows.width
                    topPadding: Theme.space.large
                    bottomPadding: Theme.space.large
                    spacing: Theme.space.xSmall
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.label

                    Rectangle {
                        visible: row.index > 0
                        width: row.width
                        height: 1
                        color: Theme.scheme.outlineVariant
                    }
                    Text {
                        text: row.label
                        font: Theme.textTheme.titleMedium.font
                        color: Theme.scheme.onSurface
                        Accessible.ignored: true
                    }
                    // An empty line of the same height while the file is missing.
                    StyledText {
                        objectName: "fileLine"
                        width: row.width
                        text: row.fileLine === "" ? " " : row.fileLine
                        textStyle: Theme.textTheme.bodyMedium
                        color: Theme.scheme.onSurfaceVariant
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.fileLine
                    }
                    Text {
                        objectName: "address"
                        width: row.width
                        text: row.address
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.palette.quiet
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.address
                    }
                    Row {
                        spacing: Theme.space.medium

                        CommonChip {
                            objectName: "editChip"
                            label: qsTrId("edit")
                            avatar: "edit"
                            onClicked: Overlays.host.showCommonDialog(Qt.createComponent("../kit/InputDialog.qml"), {
                                title: row.label,
                                value: row.address,
                                resetValue: row.resetOffered ? geoData.defaultAddress(row.index) : undefined,
                                autovalidate: false
                            }, result => {
                                if (typeof result === "string")
                                    geoData.submitAddress(row.index, result)
                            })
                        }
                        CommonChip {
                            objectName: "syncChip"
                            visible: !row.updating
                            label: qsTrId("sync")
                            avatar: "sync"
                            onClicked: geoData.sync(row.index)
                        }
                        CommonCircleLoading {
                            objectName: "syncProgress"
                            visible: row.updating
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.spinnerSize
                            height: root.spinnerSize
                        }
                    }
                }
            }
        }
    }
}

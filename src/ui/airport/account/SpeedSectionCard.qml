pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A white card of the speed page: an icon, a title with an optional subtitle, the download and upload
// legend when asked, and the content below.
PaddedCard {
    id: root

    required property string iconName
    required property string title
    property string subtitle: ""
    property bool legend: false
    default property alias content: body.data

    Row {
        width: root.contentWidth
        spacing: 10

        Rectangle {
            width: 36
            height: 36
            radius: 10
            color: Qt.alpha(Theme.palette.brand, 0.12)

            KitIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 20
                color: Theme.palette.brand
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.contentWidth - 46 - (legendRow.visible ? legendRow.width + 10 : 0)
            spacing: Theme.space.xxSmall

            Text {
                width: parent.width
                text: root.title
                color: Theme.palette.title
                font.pixelSize: 15 * Theme.textScale
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: root.title
            }
            Text {
                objectName: "speedSubtitle"
                visible: root.subtitle !== ""
                width: parent.width
                text: root.subtitle
                color: Theme.palette.slate
                font.pixelSize: 12 * Theme.textScale
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: root.subtitle
            }
        }
        Row {
            id: legendRow

            anchors.verticalCenter: parent.verticalCenter
            visible: root.legend
            spacing: 10

            Repeater {
                model: [[Theme.palette.download, qsTrId("download")], [Theme.palette.upload, qsTrId("upload")]]

                Row {
                    id: entry

                    required property var modelData

                    spacing: Theme.space.xSmall

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: Theme.radius.extraSmall
                        color: entry.modelData[0]
                    }
                    Text {
                        text: entry.modelData[1]
                        color: Theme.palette.slate
                        font.pixelSize: 12 * Theme.textScale
                    }
                }
            }
        }
    }
    Item {
        id: body

        width: root.contentWidth
        height: childrenRect.height
        visible: body.children.length > 0
    }
}

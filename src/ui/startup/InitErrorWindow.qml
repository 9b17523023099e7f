pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nelmo

// The start-up error screen: what failed and where, selectable, and a button that copies both.
ApplicationWindow {
    id: root

    required property string error
    required property string stackTrace

    readonly property color errorColor: "#B3261E"
    readonly property color errorContainerColor: "#F9DEDC"
    readonly property color traceBoxColor: "#EEEEEE"

    width: 720
    height: 520
    visible: true
    title: details.title
    Material.theme: Material.Light

    InitErrorDetails {
        id: details
    }

    header: ToolBar {
        Material.background: root.errorColor
        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: details.title
            color: "white"
            font.pixelSize: 20
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.margins: 16
                spacing: 12
                Label {
                    text: "⚠"
                    color: root.errorColor
                    font.pixelSize: 32
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    text: details.headline
                    font.bold: true
                    wrapMode: Text.Wrap
                }
            }
            Label {
                Layout.leftMargin: 16
                text: details.errorHeading
                font.bold: true
            }
            TextArea {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: root.error
                readOnly: true
                selectByMouse: true
                wrapMode: Text.Wrap
                background: Rectangle {
                    radius: 8
                    color: root.errorContainerColor
                }
                Accessible.name: details.errorHeading
            }
            Label {
                Layout.leftMargin: 16
                text: details.stackHeading
                font.bold: true
            }
            TextArea {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 88
                text: root.stackTrace
                readOnly: true
                selectByMouse: true
                wrapMode: Text.Wrap
                font.family: "monospace"
                font.pixelSize: 12
                background: Rectangle {
                    radius: 8
                    color: root.traceBoxColor
                }
                Accessible.name: details.stackHeading
            }
        }
    }

    Button {
        id: copyButton

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: details.copyLabel
        highlighted: true
        Material.accent: root.errorColor
        Accessible.name: details.copyLabel
        onClicked: {
            details.copy(root.error, root.stackTrace)
            copied.open()
        }
    }

    ToolTip {
        id: copied

        text: details.copiedNotice
        timeout: 2000
        x: (root.width - width) / 2
        y: root.height - height - 88
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nelmo

// The start-up error screen: what failed and where, selectable, and a button that copies both. It
// stands alone: the application's state and catalogue may not exist when it shows.
ApplicationWindow {
    id: root

    required property string error
    required property string stackTrace

    // Grey 200, the trace's box on a light theme.
    readonly property color traceBoxColor: Theme.palette.traceBox
    // The room between a box and its text.
    readonly property real boxPadding: Theme.space.large

    width: 720
    height: 520
    visible: true
    title: details.title
    color: Theme.scheme.surface
    Material.theme: Material.Light
    Material.accent: Theme.scheme.error

    InitErrorDetails {
        id: details
    }

    header: Rectangle {
        implicitHeight: 56
        color: Theme.scheme.error

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: details.title
            font: Theme.textTheme.titleLarge.font
            color: Theme.scheme.onError
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: Theme.space.large

            RowLayout {
                Layout.margins: Theme.space.xLarge
                spacing: Theme.space.large

                KitIcon {
                    name: "warning"
                    size: 32
                    color: Theme.scheme.error
                }
                Text {
                    Layout.fillWidth: true
                    text: details.headline
                    font: Theme.textTheme.titleMedium.toBold().font
                    color: Theme.scheme.onSurface
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: details.headline
                }
            }
            Text {
                Layout.leftMargin: Theme.space.xLarge
                text: details.errorHeading
                font: Theme.textTheme.titleSmall.toBold().font
                color: Theme.scheme.onSurface
            }
            TextArea {
                objectName: "errorText"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.space.xLarge
                Layout.rightMargin: Theme.space.xLarge
                // Each side set: the style's own top and bottom paddings would win over `padding`.
                leftPadding: root.boxPadding
                rightPadding: root.boxPadding
                topPadding: root.boxPadding
                bottomPadding: root.boxPadding
                text: root.error
                readOnly: true
                selectByMouse: true
                wrapMode: Text.Wrap
                font: Theme.textTheme.bodyMedium.font
                color: Theme.scheme.onErrorContainer
                background: Rectangle {
                    radius: Theme.radius.small
                    color: Theme.scheme.errorContainer
                }
                Accessible.name: details.errorHeading
            }
            Text {
                Layout.leftMargin: Theme.space.xLarge
                text: details.stackHeading
                font: Theme.textTheme.titleSmall.toBold().font
                color: Theme.scheme.onSurface
            }
            TextArea {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.space.xLarge
                Layout.rightMargin: Theme.space.xLarge
                Layout.bottomMargin: 88
                leftPadding: root.boxPadding
                rightPadding: root.boxPadding
                topPadding: root.boxPadding
                bottomPadding: root.boxPadding
                objectName: "traceText"
                text: root.stackTrace
                readOnly: true
                selectByMouse: true
                wrapMode: Text.Wrap
                font.family: Theme.monoFamily
                font.pixelSize: 12
                color: Theme.scheme.onSurface
                background: Rectangle {
                    radius: Theme.radius.small
                    color: root.traceBoxColor
                }
                Accessible.name: details.stackHeading
            }
        }
    }

    FilledButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space.xLarge
        text: details.copyLabel
        fillColor: Theme.scheme.error
        labelColor: Theme.scheme.onError
        onClicked: {
            details.copy(root.error, root.stackTrace)
            AppToast.show(details.copiedNotice, AppToast.Info)
        }
    }

    ToastHost {
        anchors.fill: parent
    }
}

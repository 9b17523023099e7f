import QtQuick
import QtQuick.Templates as T
import Nelmo

// The language choice of the sign-in screen: the system's language and the six supported ones, the
// chosen one marked; a tap chooses and closes.
CommonDialog {
    id: root

    readonly property real rowHeight: 48
    readonly property real flagSize: 24

    title: qsTrId("selectLanguage")
    icon: Component {
        KitIcon {
            name: "language"
            color: Theme.palette.brand
        }
    }

    Column {
        id: options

        width: parent.width
        spacing: Theme.space.small

        Repeater {
            model: Airport.languages

            T.ItemDelegate {
                id: option

                required property string localeName
                required property string label
                required property string flag
                required property bool current

                // Not the parent's: a row that goes as the language changes has none by then.
                width: options.width
                height: root.rowHeight
                hoverEnabled: true
                // A row of a dialog is reached by Tab; delegates take no focus by default.
                focusPolicy: Qt.StrongFocus
                text: option.label
                checkable: true
                checked: option.current
                Accessible.name: option.label
                onClicked: {
                    Airport.languages.choose(option.localeName)
                    root.done(true)
                }

                background: Rectangle {
                    radius: Theme.radius.medium
                    color: option.current ? Theme.palette.brandSoft : option.hovered ? Theme.scheme.surfaceContainerLow : "transparent"
                    border.width: option.current ? 1 : 0
                    border.color: Theme.palette.brand
                }
                contentItem: Item {
                    EmojiText {
                        id: flagText

                        anchors.left: parent.left
                        anchors.leftMargin: Theme.space.large
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.flagSize
                        height: root.flagSize
                        text: option.flag
                        font: Theme.textTheme.titleMedium.font
                    }
                    Text {
                        anchors.left: flagText.right
                        anchors.leftMargin: Theme.space.large
                        anchors.right: check.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.label
                        elide: Text.ElideRight
                        font: Theme.textTheme.bodyLarge.font
                        color: option.current ? Theme.palette.brandDeep : Theme.scheme.onSurface
                    }
                    KitIcon {
                        id: check

                        anchors.right: parent.right
                        anchors.rightMargin: Theme.space.large
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check_circle"
                        size: 20
                        visible: option.current
                        color: Theme.palette.brand
                    }
                }
            }
        }
    }
}

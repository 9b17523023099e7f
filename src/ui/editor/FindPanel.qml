pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The find bar above the editor's text: the search input with its toggles (case, regular expression,
// whole word), the counter, previous and next (around the ends) and close. It takes no space while the
// find mode is off; on, 52 + 8 high (104 + 8 in the mobile layout), content 16 in from the sides and 12
// from the top and bottom. Enter in the input moves to the next match and keeps the focus there.
Rectangle {
    id: root

    required property FindController find
    property bool mobile: false

    readonly property real barHeight: root.mobile ? 104 + 8 : 52 + 8
    readonly property real inputMaxWidth: 360
    readonly property real toggleSize: 28
    readonly property alias input: input

    function focusInput() {
        input.forceActiveFocus()
    }

    component Toggle: KitButton {
        id: toggle

        property bool underline: false

        implicitWidth: root.toggleSize
        implicitHeight: root.toggleSize
        checkable: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: toggle.checked

        contentItem: Text {
            text: toggle.text
            font.family: Theme.textTheme.labelMedium.font.family
            font.pixelSize: Theme.textTheme.labelMedium.font.pixelSize
            font.weight: Theme.textTheme.labelMedium.font.weight
            font.underline: toggle.underline
            color: toggle.checked ? Theme.scheme.onSecondaryContainer : Theme.scheme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: Theme.radius.small
            color: toggle.checked ? Theme.scheme.secondaryContainer
                                  : Theme.withAlpha(Theme.scheme.onSurface, toggle.hovered ? 20 : 0)
        }
    }

    visible: root.find.active
    height: root.find.active ? root.barHeight : 0
    color: Theme.scheme.surface

    // Desktop: one row of input and toggles, then the counter and buttons. Mobile: the counter and
    // buttons first, 4 below them the input and toggles.
    Item {
        id: content

        x: Theme.space.xLarge
        y: Theme.space.large
        width: root.width - 2 * Theme.space.xLarge
        height: root.barHeight - 2 * Theme.space.large

        Row {
            id: fieldRow

            y: root.mobile ? controls.height + Theme.space.xSmall : 0
            spacing: Theme.space.small

            Rectangle {
                width: Math.min(root.inputMaxWidth, content.width - toggles.width - fieldRow.spacing
                                - (root.mobile ? 0 : controls.implicitWidth + Theme.space.large))
                height: Theme.measure.bodyMediumHeight + 16
                radius: Theme.radius.extraSmall
                color: "transparent"
                border.width: input.activeFocus ? 2 : 1
                border.color: !root.find.patternValid ? Theme.scheme.error
                                                      : input.activeFocus ? Theme.scheme.primary : Theme.scheme.outline

                TextInput {
                    id: input
                    objectName: "findInput"

                    anchors.fill: parent
                    anchors.leftMargin: Theme.space.medium
                    anchors.rightMargin: Theme.space.medium
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.scheme.onSurface
                    selectByMouse: true
                    text: root.find.pattern
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTrId("search")
                    // Every change, the keyboard's and one an assistive technology sets as the value.
                    onTextChanged: root.find.pattern = input.text
                    Keys.onReturnPressed: {
                        if (root.find.hasResult)
                            root.find.next()
                        input.forceActiveFocus()
                    }
                    Keys.onEnterPressed: input.Keys.returnPressed(null)
                    Keys.onEscapePressed: root.find.close()
                }
            }
            Row {
                id: toggles

                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.space.xSmall

                Toggle {
                    objectName: "caseToggle"
                    text: "Aa"
                    Accessible.name: qsTrId("findCaseSensitive")
                    checked: root.find.caseSensitive
                    onToggled: root.find.caseSensitive = checked
                }
                Toggle {
                    objectName: "regexToggle"
                    text: ".*"
                    Accessible.name: qsTrId("regExp")
                    checked: root.find.regularExpression
                    onToggled: root.find.regularExpression = checked
                }
                Toggle {
                    objectName: "wordToggle"
                    text: "ab"
                    underline: true
                    Accessible.name: qsTrId("findWholeWord")
                    checked: root.find.wholeWord
                    onToggled: root.find.wholeWord = checked
                }
            }
        }
        Item {
            id: controls

            implicitWidth: counter.implicitWidth + buttons.implicitWidth + 2 * Theme.space.large
            x: root.mobile ? 0 : fieldRow.width
            width: root.mobile ? content.width : content.width - fieldRow.width
            height: Math.max(buttons.height, fieldRow.height)

            Text {
                id: counter
                objectName: "findCounter"

                x: root.mobile ? 0 : Theme.space.large
                anchors.verticalCenter: parent.verticalCenter
                text: root.find.counterText
                font: Theme.textTheme.bodyMedium.font
                color: Theme.scheme.onSurfaceVariant
                Accessible.role: Accessible.StaticText
                Accessible.name: counter.text
            }
            Row {
                id: buttons

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.space.xSmall

                IconButton {
                    objectName: "findPrevious"
                    iconName: "keyboard_arrow_up"
                    text: qsTrId("findPrevious")
                    enabled: root.find.hasResult
                    onClicked: root.find.previous()
                }
                IconButton {
                    objectName: "findNext"
                    iconName: "keyboard_arrow_down"
                    text: qsTrId("findNext")
                    enabled: root.find.hasResult
                    onClicked: root.find.next()
                }
                IconButton {
                    objectName: "findClose"
                    iconName: "close"
                    text: ToolkitTexts.close
                    iconColor: Theme.scheme.onSecondaryContainer
                    background: Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: height / 2
                        color: Theme.scheme.secondaryContainer
                    }
                    onClicked: root.find.close()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Nelmo

// The entries of a popup menu, and the sub-menu of one of them sliding in over 250 ms in their place
// (with a back arrow and the entry's label above the sub-entries; sub-menus nest). An entry without
// sub-entries asks the popup to close (`closeRequested`) before its action runs. Up and Down move
// between entries, Right opens a sub-menu, Left and the back arrow go back.
// (Not bound: the cross slide makes the two views from components declared here.)
FocusScope {
    id: root

    property list<PopupMenuEntry> entries
    property bool showsSubMenu: false
    property list<PopupMenuEntry> subEntries
    property string subMenuTitle
    // The card's corner radius, which the entries at its top and bottom round; a sub-menu's entries lie
    // under its header.
    property real cornerRadius: 0
    property bool underHeader: false

    readonly property int slideDuration: Theme.motion.medium1
    readonly property color headerColor: Theme.withAlpha(Theme.scheme.onSurfaceVariant, 204)

    signal closeRequested
    // Left was pressed on an entry: the menu holding this one as its sub-menu goes back.
    signal backRequested

    function press(entry: PopupMenuEntry) {
        if (entry.subEntries.length > 0) {
            root.subEntries = entry.subEntries
            root.subMenuTitle = entry.label
            root.showsSubMenu = true
            return
        }
        root.closeRequested()
        if (entry.action) {
            entry.action()
        }
    }
    // Back on the entries at once: a menu opened again starts from them.
    function showEntries() {
        root.showsSubMenu = false
        slide.finish()
    }
    function focusFirst() {
        if (slide.currentItem) {
            slide.currentItem.focusFirst()
        }
    }

    implicitWidth: slide.implicitWidth
    implicitHeight: slide.implicitHeight

    onShowsSubMenuChanged: Qt.callLater(root.focusFirst)

    AnimatedCrossSlide {
        id: slide

        width: root.width
        duration: root.slideDuration
        shown: root.showsSubMenu ? AnimatedCrossSlide.ShowSecond : AnimatedCrossSlide.ShowFirst
        first: entryList
        second: subMenu
    }

    Component {
        id: entryList

        ColumnLayout {
            id: list

            function focusFirst() {
                list.moveFocus(-1, 1)
            }
            function moveFocus(from: int, step: int) {
                for (let index = from + step; index >= 0 && index < buttons.count; index += step) {
                    const button = buttons.itemAt(index).children[0]
                    if (button.enabled) {
                        button.forceActiveFocus()
                        return
                    }
                }
            }

            spacing: 0

            Repeater {
                id: buttons

                model: root.entries

                ColumnLayout {
                    id: entryColumn

                    required property PopupMenuEntry modelData
                    required property int index

                    Layout.fillWidth: true
                    spacing: 0

                    PopupMenuButton {
                        id: button

                        Layout.fillWidth: true
                        entry: entryColumn.modelData
                        cornerRadius: root.cornerRadius
                        roundsTop: !root.underHeader && entryColumn.index === 0
                        roundsBottom: entryColumn.index === buttons.count - 1
                        Keys.onUpPressed: list.moveFocus(entryColumn.index, -1)
                        Keys.onDownPressed: list.moveFocus(entryColumn.index, 1)
                        Keys.onLeftPressed: root.backRequested()
                        Keys.onRightPressed: {
                            if (button.opensSubMenu) {
                                root.press(entryColumn.modelData)
                            }
                        }
                        onClicked: root.press(entryColumn.modelData)
                    }
                    Rectangle {
                        visible: entryColumn.index < buttons.count - 1
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.scheme.outlineVariant
                    }
                }
            }
        }
    }
    Component {
        id: subMenu

        ColumnLayout {
            id: sub

            function focusFirst() {
                backButton.forceActiveFocus()
            }

            spacing: 0

            Row {
                leftPadding: Theme.space.medium
                topPadding: Theme.space.small
                bottomPadding: Theme.space.xxSmall
                spacing: Theme.space.xSmall

                MinIconButton {
                    id: backButton

                    iconName: "arrow_back"
                    text: ToolkitTexts.back
                    iconSize: 18
                    iconColor: root.headerColor
                    padding: Theme.space.medium
                    implicitWidth: iconSize + 16
                    implicitHeight: iconSize + 16
                    Keys.onLeftPressed: root.showsSubMenu = false
                    Keys.onDownPressed: {
                        if (nested.item) {
                            nested.item.focusFirst()
                        }
                    }
                    onClicked: root.showsSubMenu = false
                }
                Text {
                    visible: root.subMenuTitle !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.subMenuTitle
                    font: Theme.textTheme.bodySmall.font
                    color: root.headerColor
                    Accessible.role: Accessible.Heading
                    Accessible.name: root.subMenuTitle
                }
            }
            Loader {
                id: nested

                Layout.fillWidth: true
                active: root.subEntries.length > 0
                // Sub-menus nest: the same component, loaded by name.
                source: Qt.resolvedUrl("PopupMenuItems.qml")
                onLoaded: {
                    nested.item.entries = Qt.binding(() => root.subEntries)
                    nested.item.cornerRadius = Qt.binding(() => root.cornerRadius)
                    nested.item.underHeader = true
                    nested.item.closeRequested.connect(root.closeRequested)
                    nested.item.backRequested.connect(() => root.showsSubMenu = false)
                }
            }
        }
    }
}

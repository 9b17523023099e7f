pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// One profile's card: its label, the usage of a URL profile, the age of its last update, and at the
// right either the spinner of a running update or the button of its menu (the two fade into each other).
// A tap elsewhere on the card chooses the profile; the menu's entries ask the page through signals.
CommonCard {
    id: root

    required property string profileId
    required property string profileLabel
    required property bool updating
    required property bool isUrl
    required property real upload
    required property real download
    required property real total
    required property real expire
    required property string age

    readonly property real trailingBox: 40
    readonly property alias popupBox: menuBox
    // The menu's entries (`entries`), made at its first opening.
    property var menu: null

    signal chosen
    signal editRequested
    signal previewRequested
    signal syncRequested
    signal overrideRequested
    signal copyLinkRequested
    signal exportRequested
    signal deleteRequested

    objectName: "profileItem"
    Accessible.name: root.profileLabel
    onClicked: root.chosen()

    Item {
        width: root.width
        height: root.height

        Column {
            anchors.left: parent.left
            anchors.right: trailing.left
            anchors.top: parent.top
            anchors.margins: Theme.space.xLarge
            spacing: Theme.space.medium

            Text {
                width: parent.width
                text: root.profileLabel
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textTheme.titleMedium.font
                color: root.contentColor
                Accessible.ignored: true
            }
            SubscriptionInfoView {
                width: parent.width
                visible: root.isUrl && root.total > 0
                upload: root.upload
                download: root.download
                total: root.total
                expire: root.expire
            }
            Text {
                objectName: "profileAge"
                width: parent.width
                text: root.age
                elide: Text.ElideRight
                font: Theme.textTheme.bodySmall.font
                color: root.contentColor
                Accessible.role: Accessible.StaticText
                Accessible.name: root.age
            }
        }
        Item {
            id: trailing

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.space.medium
            width: root.trailingBox
            height: root.trailingBox

            // Made while the profile updates and until it has faded out after.
            Loader {
                id: spinner

                anchors.centerIn: parent
                width: root.trailingBox / 2
                height: root.trailingBox / 2
                active: root.updating || spinner.opacity > 0
                opacity: root.updating ? 1 : 0
                visible: opacity > 0
                source: Qt.resolvedUrl("../kit/LoadingSpinner.qml")
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.motion.short4
                    }
                }
            }
            CommonPopupBox {
                id: menuBox

                anchors.fill: parent
                opacity: root.updating ? 0 : 1
                visible: opacity > 0
                entries: root.menu !== null ? root.menu.entries : []
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.motion.short4
                    }
                }

                IconButton {
                    objectName: "profileMenu"
                    enabled: !root.updating
                    iconName: "more_vert"
                    // Not "More": the menu has an entry of that name.
                    text: qsTrId("options")
                    Accessible.description: root.profileLabel
                    onClicked: {
                        if (root.menu === null)
                            root.menu = menuEntries.createObject(root)
                        menuBox.open(Qt.point(0, 0))
                    }
                }
            }
        }
    }

    // A grid of cards makes no menu entries until a menu is asked for.
    Component {
        id: menuEntries

        QtObject {
            id: menu

            readonly property list<PopupMenuEntry> entries: root.isUrl
                                                            ? [menu.editEntry, menu.previewEntry, menu.syncEntry,
                                                               menu.moreEntry, menu.deleteEntry]
                                                            : [menu.editEntry, menu.previewEntry, menu.moreEntry,
                                                               menu.deleteEntry]

            readonly property PopupMenuEntry editEntry: PopupMenuEntry {
                label: qsTrId("edit")
                icon: "edit"
                action: () => root.editRequested()
            }
            readonly property PopupMenuEntry previewEntry: PopupMenuEntry {
                label: qsTrId("preview")
                icon: "visibility"
                action: () => root.previewRequested()
            }
            readonly property PopupMenuEntry syncEntry: PopupMenuEntry {
                label: qsTrId("sync")
                icon: "sync_alt"
                action: () => root.syncRequested()
            }
            readonly property PopupMenuEntry moreEntry: PopupMenuEntry {
                label: qsTrId("more")
                icon: "emergency"
                subEntries: root.isUrl ? [menu.overrideEntry, menu.copyLinkEntry, menu.exportEntry]
                                        : [menu.overrideEntry, menu.exportEntry]
            }
            readonly property PopupMenuEntry overrideEntry: PopupMenuEntry {
                label: qsTrId("override")
                icon: "extension"
                action: () => root.overrideRequested()
            }
            readonly property PopupMenuEntry copyLinkEntry: PopupMenuEntry {
                label: qsTrId("copyLink")
                icon: "content_copy"
                action: () => root.copyLinkRequested()
            }
            readonly property PopupMenuEntry exportEntry: PopupMenuEntry {
                label: qsTrId("exportFile")
                icon: "file_copy"
                action: () => root.exportRequested()
            }
            readonly property PopupMenuEntry deleteEntry: PopupMenuEntry {
                label: qsTrId("delete")
                icon: "delete"
                danger: true
                action: () => root.deleteRequested()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// How one profile is changed before it becomes the effective configuration: its added rules (standard)
// or one of the user's scripts (script), and a read-only preview of the result. Every choice is stored at
// once; when the page goes, the current profile is set up again if its set-up inputs changed.
CommonScaffold {
    id: root

    required property string profileId
    readonly property alias overwrite: overwrite
    // The added rules while the standard section shows; null otherwise.
    readonly property var rulesSection: content.item && content.item.rules ? content.item : null

    readonly property real sidePadding: Theme.space.xLarge

    signal done(var result)

    // A selection of rules is cleared first; otherwise the page closes.
    function back() {
        if (root.rulesSection && root.rulesSection.hasSelection)
            root.rulesSection.clearSelection()
        else
            root.done(undefined)
    }
    function openPreview(title: string, text: string) {
        if (!root.visible)
            return
        Overlays.host.pushPage(Qt.createComponent("../editor/EditorPage.qml"), {
            title: title,
            initialText: text,
            languages: ["yaml"]
        }, null)
    }

    title: qsTrId("override")
    // Pushed over another page, it must not let that page show through.
    backgroundColor: Theme.scheme.surface
    backAction: () => root.back()
    scrollTarget: body
    actions: [
        MinFilledButton {
            objectName: "previewButton"
            text: qsTrId("preview")
            onClicked: overwrite.preview()
        }
    ]

    OverwriteViewModel {
        id: overwrite

        profileId: root.profileId
        onPreviewReady: (title, text) => root.openPreview(title, text)
    }

    Flickable {
        id: body

        anchors.fill: parent
        clip: true
        // Scrolls even when the content is short.
        contentHeight: Math.max(column.height, body.height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column

            width: body.width
            bottomPadding: Theme.space.xxLarge

            InfoHeader {
                width: column.width
                label: qsTrId("overrideMode")
            }
            Flickable {
                id: typeRow

                width: column.width
                height: cards.height
                contentWidth: cards.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: cards

                    leftPadding: root.sidePadding
                    rightPadding: root.sidePadding
                    spacing: Theme.space.xLarge

                    Repeater {
                        model: [
                            {
                                type: "standard",
                                icon: "star",
                                label: qsTrId("standard")
                            },
                            {
                                type: "script",
                                icon: "rocket_launch",
                                label: qsTrId("script")
                            }
                        ]

                        delegate: CommonCard {
                            id: card

                            required property var modelData

                            objectName: "type_" + card.modelData.type
                            text: card.modelData.label
                            selected: overwrite.overwriteType === card.modelData.type
                            onClicked: overwrite.setOverwriteType(card.modelData.type)

                            Row {
                                padding: Theme.space.large
                                spacing: Theme.space.small

                                KitIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: card.modelData.icon
                                    color: card.contentColor
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: card.modelData.label
                                    font: Theme.textTheme.titleMedium.font
                                    color: card.contentColor
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
            Item {
                width: 1
                height: Theme.space.medium
            }
            Text {
                objectName: "typeDescription"
                x: root.sidePadding
                width: column.width - 2 * root.sidePadding
                wrapMode: Text.Wrap
                text: overwrite.overwriteType === "script" ? qsTrId("scriptModeDesc") : qsTrId("standardModeDesc")
                font: Theme.textTheme.bodySmall.font
                color: Theme.opacity80(Theme.scheme.onSurfaceVariant)
            }
            // A new section for each type: the added rules start with an empty selection of their own.
            Loader {
                id: content

                readonly property string type: overwrite.overwriteType
                property string loadedType: ""

                function load() {
                    // The type is told again with every change of the profile.
                    if (content.loadedType === content.type)
                        return
                    content.loadedType = content.type
                    if (content.type === "script")
                        content.setSource("OverwriteScriptSection.qml", {
                            overwrite: overwrite
                        })
                    else
                        content.setSource("AddedRulesSection.qml", {
                            profileId: root.profileId,
                            scroller: body
                        })
                }

                width: column.width
                onTypeChanged: content.load()
                Component.onCompleted: content.load()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The rules added to one profile, on its override page: add, tap to edit, tick to select for deletion,
// and reorder by a long press and drag (the page scrolls by itself near its edges), by Alt or Ctrl with an
// arrow key or by a row's move buttons. The card at the end leads to the global rules of this profile.
Column {
    id: root

    required property string profileId
    // The page's scrolling body, which scrolls by itself while a row is dragged near its edges.
    required property Flickable scroller
    readonly property alias rules: rules
    readonly property bool hasSelection: rules.selectionCount > 0

    readonly property real sidePadding: Theme.space.xLarge
    readonly property real checkBoxArea: Theme.measure.ap(56)

    function clearSelection() {
        rules.clearSelection()
    }
    // Adds a rule (`rule` undefined) or edits one ({ruleId, value}) through the rule editor.
    function addOrEdit(rule: var) {
        RuleEditor.open(rule === undefined ? null : {
            id: rule.ruleId,
            value: rule.value
        }, result => {
            if (result === undefined || result === null)
                return
            if (rule === undefined)
                rules.addRuleLine(result.value)
            else
                rules.replaceRule(rule.ruleId, result.value)
        })
    }

    AddedRulesModel {
        id: rules

        profileId: root.profileId
    }

    Item {
        width: 1
        height: Theme.space.xxLarge
    }
    InfoHeader {
        width: root.width
        label: qsTrId("addedRules")
        actions: [
            MinIconButton {
                objectName: "deleteRules"
                visible: root.hasSelection
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                iconName: "delete"
                text: qsTrId("delete")
                iconColor: Theme.scheme.onSecondaryContainer
                background: Rectangle {
                    radius: height / 2
                    color: Theme.scheme.secondaryContainer
                }
                onClicked: rules.deleteSelected()
            },
            Item {
                visible: root.hasSelection
                width: Theme.space.small
                height: 1
            },
            MinFilledButton {
                objectName: root.hasSelection ? "selectAllRules" : "addRule"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: root.hasSelection ? qsTrId("selectAll") : qsTrId("add")
                fillColor: root.hasSelection ? Theme.scheme.primary : Theme.scheme.secondaryContainer
                labelColor: root.hasSelection ? Theme.scheme.onPrimary : Theme.scheme.onSecondaryContainer
                onClicked: root.hasSelection ? rules.selectAll() : root.addOrEdit(undefined)
            }
        ]
    }
    Item {
        width: 1
        height: Theme.space.small
    }
    Text {
        objectName: "restartHint"
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        wrapMode: Text.Wrap
        text: qsTrId("effectiveRulesRestartAfterEditHint")
        font: Theme.textTheme.labelSmall.font
        lineHeight: 1.35
        color: Theme.scheme.onSurfaceVariant
    }
    Item {
        width: 1
        height: Theme.space.small
    }
    ReorderableListView {
        id: list

        objectName: "addedRulesList"
        width: root.width
        height: list.contentHeight
        interactive: false
        clip: false
        scroller: root.scroller
        dropLineInset: root.sidePadding
        model: rules
        onMoveRequested: (from, to) => rules.move(from, to)
        decorator: CommonSelectedListItem {
            id: decorator

            title: ""
            titleFont: Theme.textTheme.bodyMedium.toJetBrainsMono().font
            Accessible.ignored: true
        }

        delegate: ReorderableRow {
            id: row

            required property string ruleId
            required property string value
            required property bool selected

            height: item.height
            pointerRightInset: root.checkBoxArea
            onClicked: root.addOrEdit({
                ruleId: row.ruleId,
                value: row.value
            })
            onLifted: {
                decorator.title = row.value
                decorator.isSelected = row.selected
            }

            CommonSelectedListItem {
                id: item

                width: row.width
                focus: true
                title: row.value
                titleFont: Theme.textTheme.bodyMedium.toJetBrainsMono().font
                isSelected: row.selected
                onSelected: rules.toggleSelected(row.ruleId)
                onPressed: root.addOrEdit({
                    ruleId: row.ruleId,
                    value: row.value
                })
            }
            // For the keyboard and screen readers: shown while the row has the focus.
            Row {
                anchors.right: parent.right
                anchors.rightMargin: root.checkBoxArea + Theme.space.small
                anchors.verticalCenter: parent.verticalCenter
                z: 2
                visible: row.activeFocus
                spacing: Theme.space.xSmall

                MinIconButton {
                    objectName: "moveUp"
                    iconName: "arrow_upward"
                    text: qsTrId("moveUp")
                    onClicked: row.moveBy(-1)
                }
                MinIconButton {
                    objectName: "moveDown"
                    iconName: "arrow_downward"
                    text: qsTrId("moveDown")
                    onClicked: row.moveBy(1)
                }
            }
        }
    }
    Item {
        width: 1
        height: Theme.space.xSmall
    }
    OverwriteLinkCard {
        objectName: "controlGlobalRules"
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        caption: qsTrId("controlGlobalAddedRules")
        onClicked: Overlays.host.pushPage(Qt.createComponent("EditGlobalRulesPage.qml"), {
            profileId: root.profileId
        }, null)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The rules added to one profile, on its override page: add, tap to edit, tick to select for deletion,
// and reorder by a long press and drag (the page scrolls by itself near its edges), by Alt with an arrow
// key or by a row's move buttons. The card at the end leads to the global rules of this profile.
Column {
    id: root

    required property string profileId
    // The page's scrolling body, which scrolls by itself while a row is dragged near its edges.
    required property Flickable scroller
    readonly property alias rules: rules
    readonly property bool hasSelection: rules.selectionCount > 0

    readonly property real sidePadding: Theme.space.xLarge
    readonly property real edgeZone: Theme.measure.ap(48)
    // How fast the page scrolls with the pointer deep in an edge zone.
    readonly property real autoScrollVelocity: 50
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
    ListView {
        id: list

        // The rule being dragged, its row, and the gap (0 to the row count) it would land in.
        property string draggedRuleId: ""
        property int draggedIndex: -1
        property int dropSlot: -1
        // Where the pointer is in the window while a row is dragged.
        property real pointerSceneY: 0

        function slotAt(contentY: real): int {
            const index = list.indexAt(list.width / 2, contentY)
            if (index < 0)
                return contentY < 0 ? 0 : list.count
            const row = list.itemAtIndex(index)
            return contentY > row.y + row.height / 2 ? index + 1 : index
        }
        // The lifted row follows the pointer, also while the page scrolls under it.
        function follow() {
            const y = list.contentItem.mapFromItem(null, 0, list.pointerSceneY).y
            decorator.y = y - decorator.grabOffset
            list.dropSlot = list.slotAt(decorator.y + decorator.height / 2)
        }
        // How deep the pointer is in the page's top (negative) or bottom (positive) edge zone, -1 to 1.
        function edgeDepth(): real {
            const y = root.scroller.mapFromItem(null, 0, list.pointerSceneY).y
            if (y < root.edgeZone)
                return -Math.min(1, (root.edgeZone - y) / root.edgeZone)
            const bottom = root.scroller.height - root.edgeZone
            return y > bottom ? Math.min(1, (y - bottom) / root.edgeZone) : 0
        }

        objectName: "addedRulesList"
        width: root.width
        height: list.contentHeight
        interactive: false
        model: rules

        // A screen reader reads a moved rule in its new place.
        ShownOrderKeeper {
            content: list.contentItem
        }

        // A scope: the keys of the row's item reach the row, which moves it.
        delegate: FocusScope {
            id: row

            required property string ruleId
            required property string value
            required property bool selected

            // One row up (-1) or down (1); nothing at the list's ends.
            function moveBy(step: int) {
                const from = rules.rowOf(row.ruleId)
                const to = from + step
                if (from < 0 || to < 0 || to >= list.count)
                    return
                rules.move(from, step < 0 ? to : to + 1)
            }

            width: list.width
            height: item.height
            // The view hands the focus back to its current row whenever rows move: the focused row is
            // made current, so the focus stays with it, the row the keyboard moves.
            onActiveFocusChanged: if (row.activeFocus)
                list.currentIndex = rules.rowOf(row.ruleId)
            Keys.onPressed: event => {
                if (!(event.modifiers & Qt.AltModifier) || (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)) {
                    event.accepted = false
                    return
                }
                row.moveBy(event.key === Qt.Key_Up ? -1 : 1)
            }

            CommonSelectedListItem {
                id: item

                width: row.width
                focus: true
                opacity: list.draggedRuleId === row.ruleId ? 0 : 1
                title: row.value
                titleFont: Theme.textTheme.bodyMedium.toJetBrainsMono().font
                isSelected: row.selected
                onSelected: rules.toggleSelected(row.ruleId)
                onPressed: root.addOrEdit({
                    ruleId: row.ruleId,
                    value: row.value
                })
            }
            // A long press lifts the row; it follows the pointer and lands where it is let go.
            MouseArea {
                id: pointer

                anchors.fill: parent
                anchors.rightMargin: root.checkBoxArea
                pressAndHoldInterval: Theme.motion.long1
                preventStealing: list.draggedRuleId === row.ruleId
                onClicked: root.addOrEdit({
                    ruleId: row.ruleId,
                    value: row.value
                })
                onPressAndHold: mouse => {
                    decorator.lift(row.value, row.selected, row.y, mouse.y)
                    list.draggedRuleId = row.ruleId
                    list.draggedIndex = rules.rowOf(row.ruleId)
                    list.dropSlot = list.draggedIndex
                    list.pointerSceneY = pointer.mapToItem(null, mouse.x, mouse.y).y
                }
                onPositionChanged: mouse => {
                    if (list.draggedRuleId !== row.ruleId)
                        return
                    list.pointerSceneY = pointer.mapToItem(null, mouse.x, mouse.y).y
                    list.follow()
                }
                onReleased: {
                    if (list.draggedRuleId !== row.ruleId)
                        return
                    const from = list.draggedIndex
                    list.draggedRuleId = ""
                    list.draggedIndex = -1
                    decorator.visible = false
                    rules.move(from, list.dropSlot)
                }
                onCanceled: {
                    list.draggedRuleId = ""
                    list.draggedIndex = -1
                    decorator.visible = false
                }
            }
            // For the keyboard and screen readers: shown while the row has the focus.
            Row {
                anchors.right: parent.right
                anchors.rightMargin: root.checkBoxArea + Theme.space.small
                anchors.verticalCenter: parent.verticalCenter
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

        // Where the lifted row would land.
        Rectangle {
            visible: list.draggedIndex >= 0
            parent: list.contentItem
            x: root.sidePadding
            width: list.width - 2 * root.sidePadding
            height: 2
            color: Theme.scheme.primary
            y: {
                if (list.dropSlot < 0 || list.count === 0)
                    return 0
                const last = list.dropSlot >= list.count
                const item = list.itemAtIndex(last ? list.count - 1 : list.dropSlot)
                return item ? (last ? item.y + item.height : item.y) - 1 : 0
            }
        }
        // The lifted copy of the dragged row.
        CommonSelectedListItem {
            id: decorator

            property real grabOffset: 0

            function lift(title: string, selected: bool, rowY: real, grabY: real) {
                decorator.title = title
                decorator.isSelected = selected
                decorator.grabOffset = grabY
                decorator.y = rowY
                decorator.visible = true
            }

            parent: list.contentItem
            visible: false
            z: 2
            width: list.width
            title: ""
            titleFont: Theme.textTheme.bodyMedium.toJetBrainsMono().font
            scale: 1.02
            Accessible.ignored: true
        }
        // Scrolls the page while the dragged row is held in an edge zone.
        FrameAnimation {
            running: list.draggedIndex >= 0
            onTriggered: {
                const depth = list.edgeDepth()
                if (depth === 0)
                    return
                const scroller = root.scroller
                const step = depth * root.autoScrollVelocity * frameTime * 10
                const top = scroller.originY
                const bottom = Math.max(top, scroller.contentHeight - scroller.height + top)
                scroller.contentY = Math.max(top, Math.min(bottom, scroller.contentY + step))
                list.follow()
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

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The effective routing rules' body: loading, the load's error, no profile, the rules with their
// banners, search, filter chips and count, or the empty state.
Item {
    id: root

    required property EffectiveRulesViewModel viewModel

    readonly property real chipGap: 8
    readonly property real listGap: 10

    function editRule(rule: var) {
        RuleEditor.open(rule, edited => {
            if (edited !== undefined && edited !== null)
                root.viewModel.storeRule(edited)
        })
    }

    LoadingSpinner {
        id: spinner

        x: (root.width - spinner.width) / 2
        y: (root.height - spinner.height) / 2
        visible: root.viewModel.loading
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.space.xLarge
        visible: !root.viewModel.loading && root.viewModel.error !== ""
        contentHeight: errorText.implicitHeight
        clip: true

        TextEdit {
            id: errorText

            width: parent.width
            readOnly: true
            selectByMouse: true
            text: root.viewModel.error
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignHCenter
            font.family: Theme.monoFamily
            color: Theme.scheme.error
            Accessible.role: Accessible.StaticText
            Accessible.name: errorText.text
        }
    }
    NullStatus {
        anchors.fill: parent
        visible: !root.viewModel.loading && root.viewModel.error === "" && !root.viewModel.hasProfile
        label: qsTrId("effectiveRoutingRulesNoProfile")
    }
    NullStatus {
        anchors.fill: parent
        visible: !root.viewModel.loading && root.viewModel.error === "" && root.viewModel.hasProfile
                 && root.viewModel.totalCount === 0
        label: qsTrId("effectiveRoutingRulesEmpty")
    }
    Column {
        id: head

        x: Theme.space.xLarge
        width: parent.width - 2 * Theme.space.xLarge
        visible: !root.viewModel.loading && root.viewModel.error === "" && root.viewModel.totalCount > 0
        spacing: Theme.space.small
        topPadding: Theme.space.small

        RulesBanner {
            width: head.width
            icon: "info"
            text: qsTrId("effectiveRoutingRulesTip")
            tint: Theme.withAlpha(Theme.scheme.primaryContainer, 89)
        }
        RulesBanner {
            width: head.width
            visible: root.viewModel.scriptMode
            icon: "warning"
            text: qsTrId("effectiveRulesScriptModeBanner")
            tint: Theme.withAlpha(Theme.scheme.tertiaryContainer, 115)
        }
        Text {
            width: head.width
            visible: root.viewModel.canAdd
            text: qsTrId("effectiveRulesRestartAfterEditHint")
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.palette.description
        }
        RulesSearchField {
            id: search

            width: head.width
            onTextChanged: root.viewModel.query = search.text
        }
        Flickable {
            width: head.width
            height: chips.implicitHeight
            contentWidth: chips.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            clip: true

            Row {
                id: chips

                spacing: root.chipGap
                topPadding: Theme.space.xSmall

                Repeater {
                    model: root.viewModel.filterLabels

                    RulesFilterChip {
                        id: chip

                        required property int index
                        required property string modelData

                        label: chip.modelData
                        chosen: root.viewModel.filter === chip.index
                        onClicked: root.viewModel.filter = chip.index
                    }
                }
            }
        }
        Text {
            objectName: "countLine"
            text: root.viewModel.countLine
            font: Theme.textTheme.bodySmall.font
            color: Theme.palette.description
        }
    }
    ListView {
        id: cards

        objectName: "ruleCards"
        anchors.fill: parent
        anchors.topMargin: head.height + Theme.space.small
        anchors.leftMargin: Theme.space.xLarge
        anchors.rightMargin: Theme.space.xLarge
        visible: head.visible && count > 0
        clip: true
        spacing: root.listGap
        model: root.viewModel
        bottomMargin: Theme.space.xLarge
        delegate: RuleExplainCard {
            width: cards.width
            menus: root.viewModel.canAdd
            badgeColor: root.viewModel.localBadgeColor
            badgeFill: root.viewModel.localBadgeFill
            onEditRequested: rule => root.editRule(rule)
            onDeleteRequested: rule => root.viewModel.deleteRule(rule.id)
        }
    }
    NullStatus {
        anchors.fill: cards
        visible: head.visible && cards.count === 0
        label: qsTrId("effectiveRulesFilterEmpty")
    }
}

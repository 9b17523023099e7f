pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The global rules, each with a switch that turns it on or off for one profile only.
BaseScaffold {
    id: root

    required property string profileId

    readonly property real listPadding: Theme.space.xLarge

    signal done(var result)

    title: qsTrId("editGlobalRules")
    backAction: () => root.done(undefined)
    scrollTarget: list

    GlobalRuleSwitchesModel {
        id: switches

        profileId: root.profileId
    }
    NullStatus {
        objectName: "noGlobalRules"
        anchors.fill: parent
        visible: switches.count === 0
        label: qsTrId("noRulesYet")
    }
    CommonListView {
        id: list

        objectName: "globalRulesList"
        anchors.fill: parent
        visible: switches.count > 0
        topMargin: root.listPadding
        bottomMargin: root.listPadding
        leftMargin: root.listPadding
        rightMargin: root.listPadding
        model: switches

        delegate: Item {
            id: rule

            required property string ruleId
            required property string value
            required property bool enabled

            width: ListView.view.width - root.listPadding * 2
            height: card.height + 2 * Theme.space.xSmall

            CommonCard {
                id: card

                y: Theme.space.xSmall
                width: rule.width
                type: CommonCard.Filled
                radius: Theme.radius.card
                pressable: false

                SwitchListItem {
                    width: card.width
                    title: rule.value
                    titleFont: Theme.textTheme.bodyMedium.toJetBrainsMono().font
                    checked: rule.enabled
                    onToggled: value => switches.setEnabled(rule.ruleId, value)
                }
            }
        }
    }
}

import QtQuick
import Nelmo

// The effective routing rules: the user's added rules of the current profile as they head the
// configuration the core runs, in words, filtered and searched; in standard mode also added, edited and
// deleted (each followed by a silent set-up and a new load). Embedded, a white panel with its title;
// otherwise a page of its own.
Item {
    id: root

    property bool embedded: true

    signal done(var result)

    function addRule() {
        RuleEditor.open(null, rule => {
            if (rule !== undefined && rule !== null)
                rulesModel.storeRule(rule)
        })
    }

    EffectiveRulesViewModel {
        id: rulesModel
    }
    Component.onCompleted: rulesModel.reload()

    Loader {
        anchors.fill: parent
        sourceComponent: root.embedded ? panelFrame : pageFrame
    }

    Component {
        id: addButton

        IconButton {
            objectName: "addLocalRule"
            visible: rulesModel.canAdd
            enabled: !rulesModel.loading
            iconName: "add"
            text: qsTrId("effectiveRulesAddLocalRuleTooltip")
            onClicked: root.addRule()
        }
    }
    Component {
        id: panelFrame

        Rectangle {
            color: Theme.palette.white

            Row {
                id: titleRow

                x: Theme.space.xLarge
                width: parent.width - 2 * Theme.space.xLarge
                height: Math.max(titleText.implicitHeight, titleAdd.implicitHeight) + 2 * Theme.space.medium

                StyledText {
                    id: titleText

                    anchors.verticalCenter: parent.verticalCenter
                    width: titleRow.width - titleAdd.width
                    text: qsTrId("effectiveRoutingRules")
                    textStyle: Theme.textTheme.titleMedium.toBold()
                    color: Theme.palette.title
                    Accessible.role: Accessible.Heading
                    Accessible.name: titleText.text
                }
                Loader {
                    id: titleAdd

                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: addButton
                }
            }
            EffectiveRulesBody {
                anchors.fill: parent
                anchors.topMargin: titleRow.height
                viewModel: rulesModel
            }
        }
    }
    Component {
        id: pageFrame

        BaseScaffold {
            title: qsTrId("effectiveRoutingRules")
            backAction: () => root.done(undefined)
            actions: [
                Loader {
                    sourceComponent: addButton
                },
                Item {
                    width: Theme.space.small
                    height: 1
                }
            ]

            EffectiveRulesBody {
                anchors.fill: parent
                viewModel: rulesModel
            }
        }
    }
}

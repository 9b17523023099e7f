pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The rule editor: 1. what to match on, 2. the value, 3. what to do on a match, and for the types that
// take them the "src" and "no-resolve" flags. Closes with the finished rule (a map of id, value, order),
// or with nothing through Cancel, the cross or a tap outside. Open it with RuleEditor.open.
CommonDialog {
    id: root

    // The rule to edit (a map of "id", "value", "order"); empty for a new rule.
    property var initialRule: ({})

    readonly property real widest: 380
    readonly property real stepBadgeSize: 22
    readonly property real flagCardMinWidth: 140

    title: form.editing ? qsTrId("editRule") : qsTrId("addRule")
    implicitWidth: Math.min(root.widest, root.viewWidth - 2 * Theme.space.xLarge)

    function submit() {
        form.submit()
        valueField.validate()
    }

    RuleEditorForm {
        id: form

        rule: root.initialRule ?? ({})
        onChoiceChanged: if (valueField.text !== form.value)
            valueField.setText(form.value)
    }
    Connections {
        target: form
        function onDone() {
            root.done(form.result)
        }
    }

    actions: [
        DialogButton {
            text: qsTrId("cancel")
            onClicked: root.done(undefined)
        },
        FilledButton {
            objectName: "ruleEditorConfirm"
            text: qsTrId("confirm")
            fillColor: Theme.palette.brand
            onClicked: root.submit()
        }
    ]

    IconButton {
        objectName: "ruleEditorClose"
        parent: root
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.space.small
        iconName: "close"
        text: qsTrId("cancel")
        onClicked: root.done(undefined)
    }

    Column {
        width: parent.width
        spacing: Theme.space.medium

        RuleEditorStep {
            number: 1
            title: qsTrId("ruleEditorSectionMatchType")
            badgeSize: root.stepBadgeSize
        }
        PillDropdown {
            objectName: "ruleTypePicker"
            width: parent.width
            text: qsTrId("ruleEditorSectionMatchType")
            items: form.actions
            currentIndex: form.actionIndex
            onActivated: index => form.actionIndex = index
        }
        Rectangle {
            width: parent.width
            height: exampleRow.implicitHeight + 2 * Theme.space.small
            radius: Theme.radius.medium
            color: Theme.palette.brandSoft

            Row {
                id: exampleRow

                x: Theme.space.small
                y: Theme.space.small
                width: parent.width - 2 * Theme.space.small
                spacing: Theme.space.xSmall

                KitIcon {
                    name: "lightbulb"
                    size: 18
                    color: Theme.palette.brand
                }
                Text {
                    width: exampleRow.width - 18 - exampleRow.spacing
                    text: qsTrId("ruleEditorExampleLabel") + "：" + form.example
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.scheme.onSurfaceVariant
                }
            }
        }
        RuleEditorStep {
            number: 2
            title: qsTrId("ruleEditorSectionMatchContent")
            badgeSize: root.stepBadgeSize
        }
        OutlinedTextField {
            id: valueField

            objectName: "ruleValueField"
            width: parent.width
            focus: true
            labelText: form.valueLabel
            hintText: form.example
            maximumLines: 2
            autovalidate: false
            initialText: form.value
            validator: () => form.valueError
            onTextChanged: form.value = valueField.text
            onSubmitted: root.submit()
        }
        RuleEditorStep {
            number: 3
            visible: !form.wholeLine
            title: qsTrId("ruleEditorSectionThenDo")
            badgeSize: root.stepBadgeSize
        }
        PillDropdown {
            objectName: "ruleTargetPicker"
            visible: !form.wholeLine
            width: parent.width
            text: qsTrId("ruleEditorSectionThenDo")
            items: form.targets
            currentIndex: form.targetIndex
            onActivated: index => form.targetIndex = index
        }
        Flow {
            visible: form.showsFlags
            width: parent.width
            spacing: Theme.space.small

            RuleEditorFlagCard {
                objectName: "srcFlag"
                width: Math.max(root.flagCardMinWidth, (parent.width - parent.spacing) / 2)
                flag: "src"
                help: qsTrId("ruleEditorOptionSourceHelp")
                selected: form.src
                onClicked: form.src = !form.src
            }
            RuleEditorFlagCard {
                objectName: "noResolveFlag"
                width: Math.max(root.flagCardMinWidth, (parent.width - parent.spacing) / 2)
                flag: "no-resolve"
                help: qsTrId("ruleEditorOptionNoResolveHelp")
                selected: form.noResolve
                onClicked: form.noResolve = !form.noResolve
            }
        }
    }
}

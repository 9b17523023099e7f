pragma Singleton
import QtQuick
import Nelmo

// The ways into the override screens from elsewhere: the override page of a profile, and the rule editor
// that the added rules open to add or edit a rule.
QtObject {
    // Pushes the override page of the profile (its id as text); the page.
    function openOverwriteView(profileId: string): Item {
        return Overlays.host.pushPage(Qt.createComponent("OverwriteView.qml"), {
            profileId: profileId
        }, null)
    }

    // Asks for a rule in the rule editor: `rule` is the edited one ({ruleId, value}) or undefined for a
    // new one; `done` gets the result ({value}), or undefined when the user cancelled.
    function editRule(rule: var, done: var) {
        RuleEditor.open(rule === undefined ? null : {
            id: rule.ruleId,
            value: rule.value
        }, result => done(result === undefined || result === null ? undefined : {
            value: result.value
        }))
    }
}

pragma Singleton
import QtQuick
import Nelmo

// The one way to open the rule editor: RuleEditor.open(rule, done).
QtObject {
    // Opens the editor over the window for `rule` (a map of "id", "value" and "order"), or for a new
    // rule when it is null or undefined. `done` gets the finished rule as such a map, or undefined when
    // the dialog closes otherwise. Nothing is stored here: the caller stores the result.
    function open(rule: var, done: var) {
        Overlays.host.showCommonDialog(Qt.createComponent("RuleEditorDialog.qml"), {
            initialRule: rule ?? ({})
        }, result => {
            if (done)
                done(result)
        })
    }
}

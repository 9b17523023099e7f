pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The hotkey page: the five actions a global hotkey can run, each with its binding or "No HotKey"; a row
// opens the recorder for its action, and why the recorder stored nothing is told once it has closed.
SettingsPage {
    id: root

    function record(action: int, name: string, iconName: string) {
        Overlays.host.showCommonDialog(Qt.createComponent("HotKeyRecorder.qml"), {
            action: action,
            title: name,
            iconName: iconName
        }, verdict => {
            if (verdict !== undefined)
                hotkeys.explain(verdict)
        })
    }

    title: qsTrId("hotkeyManagement")

    HotkeyListModel {
        id: hotkeys
    }
    Text {
        width: parent.width
        text: qsTrId("hotkeyManagementDesc")
        font: Theme.textTheme.bodyMedium.font
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    AirportSectionCard {
        objectName: "hotkeyCard"
        width: parent.width
        flat: true

        Repeater {
            id: rows

            model: hotkeys

            Column {
                id: row

                required property int index
                required property int action
                required property string nameKey
                required property string iconName
                required property string binding

                readonly property string name: qsTr(row.nameKey, "computed")
                readonly property string bindingShown: row.binding || qsTrId("noHotKey")

                width: parent.width

                AirportSectionDivider {
                    visible: row.index > 0
                }
                AirportTileItem {
                    objectName: "hotkey_" + row.nameKey
                    iconName: row.iconName
                    accent: Theme.palette.slate
                    text: row.name
                    subtitle: row.bindingShown
                    first: row.index === 0
                    last: row.index === rows.count - 1
                    // The binding is the row's value: read with its name, not again as a description.
                    Accessible.name: row.name + ", " + row.bindingShown
                    Accessible.description: ""
                    onClicked: root.record(row.action, row.name, row.iconName)
                }
            }
        }
    }
}

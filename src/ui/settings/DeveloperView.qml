import QtQuick
import Nelmo

// The developer page: the developer-mode switch and the test and maintenance actions.
SettingsPage {
    id: root

    title: qsTrId("developerMode")
    body: Column {
        id: content

        spacing: Theme.space.large

        SettingsViewModel {
            id: settings
        }
        DeveloperTools {
            id: tools
        }
        CommonCard {
            width: content.width
            type: CommonCard.Filled
            pressable: false

            SwitchListItem {
                objectName: "developerModeSwitch"
                width: parent.width
                title: qsTrId("developerMode")
                checked: settings.developerMode
                onToggled: value => settings.setDeveloperMode(value)
            }
        }
        ListSection {
            objectName: "developerOptions"
            title: qsTrId("options")
            width: content.width

            ListItem {
                width: content.width
                objectName: "messageTestRow"
                title: qsTrId("messageTest")
                onTapped: tools.messageTest()
            }
            ListItem {
                width: content.width
                objectName: "logsTestRow"
                title: qsTrId("logsTest")
                onTapped: tools.logsTest()
            }
            ListItem {
                width: content.width
                objectName: "crashTestRow"
                visible: tools.offersCrashTest
                title: qsTrId("crashTest")
                onTapped: tools.crashTest()
            }
            ListItem {
                width: content.width
                objectName: "clearDataRow"
                title: qsTrId("clearData")
                onTapped: tools.clearData()
            }
            ListItem {
                width: content.width
                objectName: "pruneCacheRow"
                title: qsTrId("pruneCache")
                onTapped: tools.pruneCache()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The developer page: the developer-mode switch and the test and maintenance actions.
SettingsPage {
    id: root

    title: qsTrId("developerMode")

    SettingsViewModel {
        id: settings
    }
    DeveloperTools {
        id: tools
    }
    CommonCard {
        width: parent.width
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
        id: options

        objectName: "developerOptions"
        title: qsTrId("options")
        width: parent.width

        ListItem {
            objectName: "messageTestRow"
            width: options.width
            title: qsTrId("messageTest")
            onTapped: tools.messageTest()
        }
        ListItem {
            objectName: "logsTestRow"
            width: options.width
            title: qsTrId("logsTest")
            onTapped: tools.logsTest()
        }
        ListItem {
            objectName: "crashTestRow"
            width: options.width
            visible: tools.offersCrashTest
            title: qsTrId("crashTest")
            onTapped: tools.crashTest()
        }
        ListItem {
            objectName: "clearDataRow"
            width: options.width
            title: qsTrId("clearData")
            onTapped: tools.clearData()
        }
        ListItem {
            objectName: "pruneCacheRow"
            width: options.width
            title: qsTrId("pruneCache")
            onTapped: tools.pruneCache()
        }
    }
}

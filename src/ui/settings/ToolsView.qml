import QtQuick
import QtQuick.Controls
import Nelmo

// The settings page: preferences, support, routing, desktop, legal, about and, in developer mode, the
// developer page. A window wider than 600 keeps the list on the left and shows the chosen entry's page
// beside it; a narrower one opens each page on its own.
Item {
    id: root

    readonly property real listWidth: 300
    readonly property real listPadding: Theme.space.xLarge
    // The width of the window the page stands in.
    property real windowWidth: root.Window.width
    readonly property bool split: settings.splitsAt(root.windowWidth)

    // Opens the pane's page beside the list, or on its own page in the narrow layout.
    function open(pane: int) {
        if (root.split)
            settings.choose(pane)
        else
            root.push(root.pageOf(pane, settings.legalTab))
    }
    function openLegal(tab: int) {
        if (root.split)
            settings.chooseLegal(tab)
        else
            root.push(root.pageOf(SettingsViewModel.Legal, tab))
    }
    function push(page: Component) {
        const view = root.StackView.view
        const shown = view.push(page, {
            embedded: false
        })
        shown.done.connect(() => view.pop())
    }
    function pageOf(pane: int, tab: int): Component {
        switch (pane) {
        case SettingsViewModel.Hotkey:
            return hotkeyPage
        case SettingsViewModel.Developer:
            return developerPage
        case SettingsViewModel.RoutingRules:
            return routingPage
        case SettingsViewModel.Ticket:
            return ticketPage
        case SettingsViewModel.Legal:
            return tab === SettingsViewModel.Privacy ? privacyPage : termsPage
        default:
            return languagePage
        }
    }
    function chosen(pane: int): bool {
        return root.split && settings.pane === pane
    }

    SettingsViewModel {
        id: settings
    }
    UpdateCheckFlow {
        id: updateCheck
    }
    UpdateCheckDialogs {
        flow: updateCheck
    }

    Flickable {
        id: list

        objectName: "settingsList"
        width: root.split ? root.listWidth : root.width
        height: root.height
        contentHeight: entries.implicitHeight + 2 * root.listPadding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: entries

            x: root.listPadding
            y: root.listPadding
            width: list.width - 2 * root.listPadding
            spacing: Theme.space.large

            Text {
                text: qsTrId("settings")
                font: Theme.textTheme.titleLarge.font
                color: Theme.palette.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AccountSection {
                label: qsTrId("preferences")
                width: entries.width

                AirportTileItem {
                    objectName: "languageTile"
                    iconName: "language"
                    accent: Theme.palette.brand
                    text: qsTrId("language")
                    subtitle: settings.languages.currentLabel
                    first: true
                    selected: root.chosen(SettingsViewModel.Language)
                    onClicked: root.open(SettingsViewModel.Language)
                }
                AirportSectionDivider {}
                SettingsSwitchTile {
                    objectName: "autoLaunchTile"
                    iconName: "rocket_launch"
                    accent: Theme.palette.invite
                    text: qsTrId("autoLaunch")
                    subtitle: qsTrId("autoLaunchDesc")
                    checked: settings.autoLaunch
                    onToggled: value => settings.setAutoLaunch(value)
                }
                AirportSectionDivider {}
                SettingsSwitchTile {
                    objectName: "minimizeOnExitTile"
                    iconName: "minimize"
                    accent: Theme.palette.slate
                    text: qsTrId("minimizeOnExit")
                    subtitle: qsTrId("minimizeOnExitDesc")
                    last: true
                    checked: settings.minimizeOnExit
                    onToggled: value => settings.setMinimizeOnExit(value)
                }
            }
            AccountSection {
                label: qsTrId("ticketSectionSupport")
                width: entries.width

                AirportTileItem {
                    objectName: "ticketTile"
                    iconName: "support_agent"
                    accent: Theme.palette.security
                    text: qsTrId("ticketEntryTitle")
                    subtitle: qsTrId("ticketEntrySubtitle")
                    first: true
                    last: true
                    selected: root.chosen(SettingsViewModel.Ticket)
                    onClicked: root.open(SettingsViewModel.Ticket)
                }
            }
            AccountSection {
                label: qsTrId("settingsSectionRouting")
                width: entries.width

                AirportTileItem {
                    objectName: "routingRulesTile"
                    iconName: "list_alt"
                    accent: Theme.palette.routing
                    text: qsTrId("effectiveRoutingRules")
                    first: true
                    last: true
                    selected: root.chosen(SettingsViewModel.RoutingRules)
                    onClicked: root.open(SettingsViewModel.RoutingRules)
                }
            }
            AccountSection {
                label: qsTrId("settingsSectionDesktop")
                width: entries.width

                AirportTileItem {
                    objectName: "hotkeyTile"
                    iconName: "keyboard"
                    accent: Theme.palette.slate
                    text: qsTrId("hotkeyManagement")
                    subtitle: qsTrId("hotkeyManagementDesc")
                    first: true
                    last: true
                    selected: root.chosen(SettingsViewModel.Hotkey)
                    onClicked: root.open(SettingsViewModel.Hotkey)
                }
            }
            AccountSection {
                label: qsTrId("settingsSectionLegal")
                width: entries.width

                AirportTileItem {
                    objectName: "termsTile"
                    iconName: "description"
                    accent: Theme.palette.slate
                    text: qsTrId("legalTermsTitle")
                    first: true
                    selected: root.chosen(SettingsViewModel.Legal) && settings.legalTab === SettingsViewModel.Terms
                    onClicked: root.openLegal(SettingsViewModel.Terms)
                }
                AirportSectionDivider {}
                AirportTileItem {
                    objectName: "privacyTile"
                    iconName: "privacy_tip"
                    accent: Theme.palette.slate
                    text: qsTrId("legalPrivacyTitle")
                    last: true
                    selected: root.chosen(SettingsViewModel.Legal) && settings.legalTab === SettingsViewModel.Privacy
                    onClicked: root.openLegal(SettingsViewModel.Privacy)
                }
            }
            AccountSection {
                label: qsTrId("about")
                width: entries.width

                AirportTileItem {
                    objectName: "websiteTile"
                    visible: settings.hasWebsite
                    iconName: "public"
                    accent: Theme.palette.brand
                    text: qsTrId("project")
                    trailingIcon: "open_in_new"
                    first: true
                    onClicked: settings.openWebsite()
                }
                AirportSectionDivider {
                    visible: settings.hasWebsite
                }
                AirportTileItem {
                    objectName: "checkUpdateTile"
                    iconName: "system_update"
                    accent: Theme.palette.brand
                    text: qsTrId("checkUpdate")
                    first: !settings.hasWebsite
                    last: true
                    onClicked: updateCheck.run()
                }
            }
            AccountSection {
                objectName: "developerSection"
                visible: settings.developerMode
                label: qsTrId("settingsSectionDeveloper")
                width: entries.width

                AirportTileItem {
                    objectName: "developerTile"
                    iconName: "developer_board"
                    accent: Theme.palette.dark
                    text: qsTrId("developerMode")
                    first: true
                    last: true
                    selected: root.chosen(SettingsViewModel.Developer)
                    onClicked: root.open(SettingsViewModel.Developer)
                }
            }
        }
    }
    Rectangle {
        id: divider

        visible: root.split
        anchors.left: list.right
        width: 1
        height: root.height
        color: Theme.scheme.outlineVariant
    }
    Loader {
        objectName: "detailPane"
        active: root.split
        anchors.left: divider.right
        anchors.right: root.right
        height: root.height
        sourceComponent: root.pageOf(settings.pane, settings.legalTab)
    }

    Component {
        id: languagePage

        LanguagePickerView {}
    }
    Component {
        id: hotkeyPage

        EmbeddedPage {
            page: PageRegistry.HotKeyView
        }
    }
    Component {
        id: developerPage

        DeveloperView {}
    }
    Component {
        id: routingPage

        EmbeddedPage {
            page: PageRegistry.EffectiveRoutingRulesView
        }
    }
    Component {
        id: ticketPage

        EmbeddedPage {
            page: PageRegistry.AirportTicketPage
        }
    }
    Component {
        id: termsPage

        AirportLegalPage {
            embedded: true
            tab: AirportLegalPage.Terms
        }
    }
    Component {
        id: privacyPage

        AirportLegalPage {
            embedded: true
            tab: AirportLegalPage.Privacy
        }
    }
}

import QtQuick
import QtQuick.Controls
import Nelmo

// The settings page: preferences, support, routing, desktop, legal, about and, in developer mode, the
// developer page. A window wider than 600 keeps the list on the left and shows the chosen entry's page
// beside it; a narrower one opens each page on its own.
TileSplitPage {
    id: root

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
    function legalChosen(tab: int): bool {
        return root.chosen(SettingsViewModel.Legal) && settings.legalTab === tab
    }

    listName: "settingsList"
    header: Text {
        text: qsTrId("settings")
        font: Theme.textTheme.titleLarge.font
        color: Theme.palette.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    pane: root.pageOf(settings.pane, settings.legalTab)
    sections: [
        TileSection {
            label: qsTrId("preferences")

            TileEntry {
                name: "languageTile"
                iconName: "language"
                accent: Theme.palette.brand
                text: qsTrId("language")
                subtitle: settings.languages.currentLabel
                selected: root.chosen(SettingsViewModel.Language)
                onActivated: root.open(SettingsViewModel.Language)
            }
            TileEntry {
                name: "autoLaunchTile"
                iconName: "rocket_launch"
                accent: Theme.palette.invite
                text: qsTrId("autoLaunch")
                subtitle: qsTrId("autoLaunchDesc")
                switchable: true
                checked: settings.autoLaunch
                onToggled: value => settings.setAutoLaunch(value)
            }
            TileEntry {
                name: "minimizeOnExitTile"
                iconName: "minimize"
                accent: Theme.palette.slate
                text: qsTrId("minimizeOnExit")
                subtitle: qsTrId("minimizeOnExitDesc")
                switchable: true
                checked: settings.minimizeOnExit
                onToggled: value => settings.setMinimizeOnExit(value)
            }
        },
        TileSection {
            label: qsTrId("ticketSectionSupport")

            TileEntry {
                name: "ticketTile"
                iconName: "support_agent"
                accent: Theme.palette.security
                text: qsTrId("ticketEntryTitle")
                subtitle: qsTrId("ticketEntrySubtitle")
                selected: root.chosen(SettingsViewModel.Ticket)
                onActivated: root.open(SettingsViewModel.Ticket)
            }
        },
        TileSection {
            label: qsTrId("settingsSectionRouting")

            TileEntry {
                name: "routingRulesTile"
                iconName: "list_alt"
                accent: Theme.palette.routing
                text: qsTrId("effectiveRoutingRules")
                selected: root.chosen(SettingsViewModel.RoutingRules)
                onActivated: root.open(SettingsViewModel.RoutingRules)
            }
        },
        TileSection {
            label: qsTrId("settingsSectionDesktop")

            TileEntry {
                name: "hotkeyTile"
                iconName: "keyboard"
                accent: Theme.palette.slate
                text: qsTrId("hotkeyManagement")
                subtitle: qsTrId("hotkeyManagementDesc")
                selected: root.chosen(SettingsViewModel.Hotkey)
                onActivated: root.open(SettingsViewModel.Hotkey)
            }
        },
        TileSection {
            label: qsTrId("settingsSectionLegal")

            TileEntry {
                name: "termsTile"
                iconName: "description"
                accent: Theme.palette.slate
                text: qsTrId("legalTermsTitle")
                selected: root.legalChosen(SettingsViewModel.Terms)
                onActivated: root.openLegal(SettingsViewModel.Terms)
            }
            TileEntry {
                name: "privacyTile"
                iconName: "privacy_tip"
                accent: Theme.palette.slate
                text: qsTrId("legalPrivacyTitle")
                selected: root.legalChosen(SettingsViewModel.Privacy)
                onActivated: root.openLegal(SettingsViewModel.Privacy)
            }
        },
        TileSection {
            label: qsTrId("about")

            TileEntry {
                name: "websiteTile"
                iconName: "public"
                accent: Theme.palette.brand
                text: qsTrId("project")
                shown: settings.hasWebsite
                trailingIcon: "open_in_new"
                onActivated: settings.openWebsite()
            }
            TileEntry {
                name: "checkUpdateTile"
                iconName: "system_update"
                accent: Theme.palette.brand
                text: qsTrId("checkUpdate")
                onActivated: updateCheck.run()
            }
        },
        TileSection {
            name: "developerSection"
            shown: settings.developerMode
            label: qsTrId("settingsSectionDeveloper")

            TileEntry {
                name: "developerTile"
                iconName: "developer_board"
                accent: Theme.palette.dark
                text: qsTrId("developerMode")
                selected: root.chosen(SettingsViewModel.Developer)
                onActivated: root.open(SettingsViewModel.Developer)
            }
        }
    ]

    SettingsViewModel {
        id: settings
    }
    UpdateCheckFlow {
        id: updateCheck
    }
    UpdateCheckDialogs {
        flow: updateCheck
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

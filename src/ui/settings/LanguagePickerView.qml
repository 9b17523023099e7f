pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The language picker of the settings page: "Default" (the system's language) and the six supported
// languages, each with its flag, the chosen one marked. A choice is stored and every text switches at
// once; the picker stays open.
SettingsPage {
    id: root

    title: qsTrId("language")

    SettingsViewModel {
        id: settings
    }
    AirportSectionCard {
        id: card

        width: parent.width
        flat: true

        Column {
            id: options

            x: Theme.space.small
            width: card.width - 2 * Theme.space.small
            topPadding: Theme.space.small
            bottomPadding: Theme.space.small
            spacing: Theme.space.xxSmall

            Repeater {
                model: settings.languages

                LanguageOptionRow {
                    id: option

                    objectName: "language_" + (option.localeName || "default")
                    width: options.width
                    onClicked: settings.languages.choose(option.localeName)
                }
            }
        }
    }
}

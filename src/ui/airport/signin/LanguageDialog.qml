import QtQuick
import Nelmo

// The language choice of the sign-in screen: the system's language and the six supported ones, the
// chosen one marked; a tap chooses and closes.
CommonDialog {
    id: root

    title: qsTrId("selectLanguage")
    icon: Component {
        KitIcon {
            name: "language"
            color: Theme.palette.brand
        }
    }

    Column {
        id: options

        width: parent.width
        spacing: Theme.space.small

        Repeater {
            model: Airport.languages

            LanguageOptionRow {
                id: option

                // Not the parent's: a row that goes as the language changes has none by then.
                width: options.width
                onClicked: {
                    Airport.languages.choose(option.localeName)
                    root.done(true)
                }
            }
        }
    }
}

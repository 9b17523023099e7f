pragma ComponentBehavior: Bound
import QtQuick
import Nelmo
import KitGallery

// The text styles, the derived styles, the monospace, emoji and icon fonts.
GalleryPage {
    id: root

    readonly property list<string> styles: ["displaySmall", "headlineMedium", "headlineSmall", "titleLarge",
        "titleMedium", "titleSmall", "bodyLarge", "bodyMedium", "bodySmall", "labelLarge", "labelMedium",
        "labelSmall"]

    Column {
        width: 440
        spacing: Theme.space.xSmall
        Repeater {
            model: root.styles
            Text {
                required property string modelData
                readonly property var textStyle: Theme.textTheme[modelData]
                text: modelData + " " + textStyle.fontSize + "/" + textStyle.lineHeight
                font: textStyle.font
                color: textStyle.color
            }
        }
    }
    Column {
        width: 440
        spacing: Theme.space.medium
        Specimen {
            caption: "toLight, toLighter, toBold"
            Column {
                Text {
                    text: "titleMedium light"
                    font: Theme.textTheme.titleMedium.font
                    color: Theme.textTheme.titleMedium.toLight().color
                }
                Text {
                    text: "titleMedium lighter"
                    font: Theme.textTheme.titleMedium.font
                    color: Theme.textTheme.titleMedium.toLighter().color
                }
                Text {
                    text: "bodyMedium bold"
                    font: Theme.textTheme.bodyMedium.toBold().font
                    color: Theme.textTheme.bodyMedium.color
                }
            }
        }
        Specimen {
            caption: "a long text in 200: a title elides, body text wraps"
            Column {
                width: 200
                StyledText {
                    width: parent.width
                    text: "A title far too long for its line"
                    textStyle: Theme.textTheme.titleMedium
                }
                StyledText {
                    width: parent.width
                    text: "Running text takes as many lines as it needs."
                    textStyle: Theme.textTheme.bodyMedium
                }
            }
        }
        Specimen {
            caption: "JetBrainsMono"
            Text {
                text: "mixed-port: 7890 // 0O 1lI {}"
                font: Theme.textTheme.bodyMedium.toJetBrainsMono().font
                color: Theme.scheme.onSurface
            }
        }
        Specimen {
            caption: "Twemoji"
            Text {
                text: "\u{1F1EF}\u{1F1F5} \u{1F600} \u{2764}\u{FE0F} \u{1F680}"
                font.family: Theme.emojiFamily
                font.pixelSize: 28
            }
        }
        Specimen {
            caption: "icons"
            Text {
                text: "search close add check_circle info error expand_more arrow_back language"
                font.family: Theme.iconFamily
                font.pixelSize: 24
                color: Theme.scheme.primary
            }
        }
    }
}

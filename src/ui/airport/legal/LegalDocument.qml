pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// One legal document as scrolling text in a centred column at most 720 wide: its title, the date chips,
// its sections (a bold title over the body, shown exactly as the catalogue gives it) and an optional
// footer in a pale framed box.
Flickable {
    id: root

    required property string title
    // Catalogue keys of the sections: [{title, body}].
    required property var sections
    property string footer

    readonly property real maxWidth: 720
    readonly property real padding: Theme.space.xxLarge

    contentHeight: column.implicitHeight + 2 * root.padding
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    ScrollBar.vertical: CommonScrollBar {}
    Accessible.role: Accessible.Document
    Accessible.name: root.title

    Column {
        id: column

        x: (root.width - column.width) / 2
        y: root.padding
        width: Math.min(root.maxWidth, root.width - 2 * root.padding)
        spacing: 18

        Text {
            width: column.width
            text: root.title
            wrapMode: Text.Wrap
            font: Theme.textTheme.headlineSmall.withWeight(Font.Bold).font
            color: Theme.scheme.onSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            width: column.width
            spacing: Theme.space.medium

            LegalChip {
                iconName: "calendar_today"
                text: qsTrId("legalEffectiveDate")
            }
            LegalChip {
                iconName: "history"
                text: qsTrId("legalLastUpdated")
            }
        }
        Repeater {
            model: root.sections

            Column {
                id: section

                required property var modelData

                width: column.width
                spacing: Theme.space.small

                Text {
                    width: section.width
                    text: qsTrId(section.modelData.title)
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
                    color: Theme.scheme.onSurface
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: section.width
                    text: qsTrId(section.modelData.body)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.scheme.onSurfaceVariant
                }
            }
        }
        Rectangle {
            width: column.width
            visible: root.footer !== ""
            implicitHeight: footerText.implicitHeight + 2 * 14
            radius: Theme.radius.medium
            color: Theme.scheme.surfaceContainerLow
            border.width: 1
            border.color: Theme.scheme.outlineVariant

            Text {
                id: footerText

                anchors.fill: parent
                anchors.margins: 14
                text: root.footer
                wrapMode: Text.Wrap
                font: Qt.font({
                        family: Theme.textTheme.bodySmall.font.family,
                        pixelSize: Theme.textTheme.bodySmall.font.pixelSize,
                        italic: true
                    })
                color: Theme.scheme.onSurfaceVariant
            }
        }
    }
}

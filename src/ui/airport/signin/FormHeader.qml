import QtQuick
import Nelmo

// The title and the subtitle over a sign-in form; a short window shows the title alone.
Column {
    id: root

    required property string title
    required property string subtitle
    property bool titleOnly: false

    spacing: Theme.space.small

    Text {
        width: root.width
        text: root.title
        wrapMode: Text.Wrap
        font: Qt.font({
                family: Theme.textTheme.headlineSmall.font.family,
                pixelSize: Theme.textTheme.headlineSmall.font.pixelSize,
                weight: Font.ExtraBold,
                letterSpacing: -0.4
            })
        color: Theme.scheme.onSurface
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
    Text {
        visible: !root.titleOnly
        width: root.width
        text: root.subtitle
        wrapMode: Text.Wrap
        lineHeight: 1.45
        font: Theme.textTheme.bodyMedium.font
        color: Theme.scheme.onSurfaceVariant
    }
}

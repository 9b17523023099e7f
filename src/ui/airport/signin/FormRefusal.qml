import QtQuick
import Nelmo

// The panel's refusal of a sign-in form, between its fields and its button: the banner with its gap
// above, taking no room while there is none, and the gap before the button.
Column {
    id: root

    required property string errorText
    // A short window: a smaller gap before the button.
    property bool tight: false
    readonly property int bannerGap: 14
    readonly property int buttonGap: root.tight ? 12 : 24

    Item {
        width: 1
        height: root.bannerGap
        visible: banner.visible
    }
    ErrorBanner {
        id: banner

        width: root.width
        visible: root.errorText !== ""
        text: root.errorText
    }
    Item {
        width: 1
        height: root.buttonGap
    }
}

import QtQuick
import Nelmo

// "By signing up you agree to our Terms of Service and Privacy Policy", the language's one sentence with
// the two titles in their places as links to the legal page; they work while the form is busy too.
// Centred; it wraps when narrow. Pieces stand apart only where the sentence has a blank (none in Chinese
// or Japanese).
Item {
    id: root

    readonly property real lineHeight: 1.4
    // The sentence in pieces: plain words, and the titles with the legal page's tab they open.
    readonly property var pieces: {
        const out = []
        const parts = qsTrId("registerAgreementSentence").split(/(\{terms\}|\{privacy\})/)
        for (let i = 0; i < parts.length; ++i) {
            const part = parts[i]
            const blankAfter = /\s$/.test(part) || (i + 1 < parts.length && /^\s/.test(parts[i + 1]))
            if (part === "{terms}") {
                out.push({ text: qsTrId("legalTermsTitle"), tab: AirportLegalPage.Terms, blankAfter: blankAfter })
            } else if (part === "{privacy}") {
                out.push({ text: qsTrId("legalPrivacyTitle"), tab: AirportLegalPage.Privacy, blankAfter: blankAfter })
            } else if (part.trim() !== "") {
                out.push({ text: part.trim(), tab: -1, blankAfter: blankAfter })
            }
        }
        return out
    }

    signal legalRequested(int tab)

    implicitHeight: flow.implicitHeight
    Accessible.ignored: true

    FontMetrics {
        id: blank

        font: Theme.textTheme.bodySmall.font
    }

    Flow {
    id: flow

    // As wide as the line when it fits, so that it can be centred.
    width: Math.min(root.width, parts.lineWidth)
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 0

    Repeater {
        id: parts

        readonly property real lineWidth: {
            let sum = 0
            for (let i = 0; i < parts.count; ++i) {
                sum += parts.itemAt(i) ? parts.itemAt(i).width : 0
            }
            return sum
        }

        model: root.pieces

        Text {
            id: part

            required property var modelData
            readonly property bool link: part.modelData.tab >= 0

            width: part.implicitWidth + (part.modelData.blankAfter ? blank.advanceWidth(" ") : 0)
            text: part.modelData.text
            lineHeight: root.lineHeight
            font: part.link ? Theme.textTheme.bodySmall.withWeight(Font.DemiBold).font : Theme.textTheme.bodySmall.font
            color: part.link ? Theme.palette.brand : Theme.scheme.onSurfaceVariant
            Accessible.role: part.link ? Accessible.Link : Accessible.StaticText
            Accessible.name: part.modelData.text
            Accessible.onPressAction: part.open()
            // A link is a Tab stop that Return or Space opens.
            activeFocusOnTab: part.link
            Keys.onReturnPressed: part.open()
            Keys.onEnterPressed: part.open()
            Keys.onSpacePressed: part.open()

            function open() {
                root.legalRequested(part.modelData.tab)
            }

            TapHandler {
                enabled: part.link
                onTapped: part.open()
            }
            HoverHandler {
                enabled: part.link
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
}

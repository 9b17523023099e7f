import QtQuick
import Nelmo

// "By signing up you agree to our Terms of Service and Privacy Policy", the two titles as links to the
// legal page; they work while the form is busy too. Centred; it wraps when narrow.
Item {
    id: root

    readonly property real lineHeight: 1.4
    readonly property real gap: 4

    signal legalRequested(int tab)

    implicitHeight: flow.implicitHeight
    Accessible.ignored: true

    Flow {
    id: flow

    // As wide as the line when it fits, so that it can be centred.
    width: Math.min(root.width, parts.lineWidth)
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: root.gap

    Repeater {
        id: parts

        readonly property real lineWidth: {
            let sum = (parts.count - 1) * root.gap
            for (let i = 0; i < parts.count; ++i) {
                sum += parts.itemAt(i) ? parts.itemAt(i).implicitWidth : 0
            }
            return sum
        }

        model: [qsTrId("registerAgreementBefore"), qsTrId("legalTermsTitle"), qsTrId("registerAgreementAnd"),
            qsTrId("legalPrivacyTitle")]

        Text {
            id: part

            required property string modelData
            required property int index
            readonly property bool link: part.index % 2 === 1

            text: part.modelData
            lineHeight: root.lineHeight
            font: part.link ? Theme.textTheme.bodySmall.withWeight(Font.DemiBold).font : Theme.textTheme.bodySmall.font
            color: part.link ? Theme.palette.brand : Theme.scheme.onSurfaceVariant
            Accessible.role: part.link ? Accessible.Link : Accessible.StaticText
            Accessible.name: part.modelData
            Accessible.onPressAction: part.open()
            // A link is a Tab stop that Return or Space opens.
            activeFocusOnTab: part.link
            Keys.onReturnPressed: part.open()
            Keys.onEnterPressed: part.open()
            Keys.onSpacePressed: part.open()

            function open() {
                root.legalRequested(part.index === 1 ? AirportLegalPage.Terms : AirportLegalPage.Privacy)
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

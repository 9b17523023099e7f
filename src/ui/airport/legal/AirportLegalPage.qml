import QtQuick
import QtQuick.Controls
import Nelmo

// The terms of service and the privacy policy. On its own: a header with a close button and the two
// tabs over both documents side by side, swiped or chosen by tab. Embedded: the given document alone.
Rectangle {
    id: root

    enum Tab {
        Terms,
        Privacy
    }

    // The document shown first.
    property int tab: AirportLegalPage.Terms
    property bool embedded: false

    readonly property real headerMaxWidth: 720
    readonly property real headerHeight: 56

    // Closed by its close button.
    signal done(var result)

    color: Theme.palette.white
    // On its own it takes the keyboard, and the back keys close it as its close button does.
    BackKeys.enabled: !root.embedded
    BackKeys.onBack: root.done(undefined)
    Component.onCompleted: {
        if (!root.embedded) {
            root.forceActiveFocus()
        }
    }

    Component {
        id: terms

        LegalDocument {
            title: qsTrId("legalTermsTitle")
            footer: qsTrId("disclaimerFooter")
            sections: [{
                    title: "disclaimerServiceTitle",
                    body: "disclaimerServiceBody"
                }, {
                    title: "disclaimerLegalUseTitle",
                    body: "disclaimerLegalUseBody"
                }, {
                    title: "disclaimerLiabilityTitle",
                    body: "disclaimerLiabilityBody"
                }, {
                    title: "disclaimerPaidServiceTitle",
                    body: "disclaimerPaidServiceBody"
                }, {
                    title: "disclaimerPrivacyTitle",
                    body: "disclaimerPrivacyBody"
                }, {
                    title: "disclaimerChangesTitle",
                    body: "disclaimerChangesBody"
                }, {
                    title: "disclaimerIprTitle",
                    body: "disclaimerIprBody"
                }, {
                    title: "disclaimerDisputeTitle",
                    body: "disclaimerDisputeBody"
                }]
        }
    }
    Component {
        id: privacy

        LegalDocument {
            title: qsTrId("legalPrivacyTitle")
            sections: [{
                    title: "privacyOverviewTitle",
                    body: "privacyOverviewBody"
                }, {
                    title: "privacyCollectionTitle",
                    body: "privacyCollectionBody"
                }, {
                    title: "privacyUsageTitle",
                    body: "privacyUsageBody"
                }, {
                    title: "privacySharingTitle",
                    body: "privacySharingBody"
                }, {
                    title: "privacyCookieTitle",
                    body: "privacyCookieBody"
                }, {
                    title: "privacySecurityTitle",
                    body: "privacySecurityBody"
                }, {
                    title: "privacyRightsTitle",
                    body: "privacyRightsBody"
                }, {
                    title: "privacyMinorsTitle",
                    body: "privacyMinorsBody"
                }, {
                    title: "privacyChangesTitle",
                    body: "privacyChangesBody"
                }, {
                    title: "privacyContactTitle",
                    body: "privacyContactBody"
                }]
        }
    }

    Loader {
        anchors.fill: parent
        active: root.embedded
        sourceComponent: root.tab === AirportLegalPage.Privacy ? privacy : terms
    }

    Item {
        id: header

        visible: !root.embedded
        width: root.width
        height: root.headerHeight

        Row {
            x: (header.width - width) / 2
            width: Math.min(root.headerMaxWidth, header.width)
            height: header.height
            spacing: Theme.space.medium

            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                text: ToolkitTexts.close
                onClicked: root.done(undefined)
            }
            Repeater {
                model: [qsTrId("legalTermsTitle"), qsTrId("legalPrivacyTitle")]

                LegalTab {
                    required property string modelData
                    required property int index

                    height: header.height
                    text: modelData
                    selected: documents.currentIndex === index
                    onClicked: documents.currentIndex = index
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.scheme.outlineVariant
        }
    }

    SwipeView {
        id: documents

        visible: !root.embedded
        anchors.top: header.bottom
        anchors.bottom: root.bottom
        width: root.width
        clip: true
        currentIndex: root.tab
        interactive: true

        Loader {
            active: !root.embedded
            sourceComponent: terms
        }
        Loader {
            active: !root.embedded
            sourceComponent: privacy
        }
    }
}

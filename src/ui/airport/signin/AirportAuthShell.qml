pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The sign-in screen: the hero beside the forms from 880 wide, above them when narrower; the tab switch
// between sign in and sign up, and the language button in the top-right corner. In a short window the
// forms close up and the narrow hero keeps only its mark, so that each form's button shows without
// scrolling.
Rectangle {
    id: root

    // 0 sign in, 1 sign up: the tab shown first.
    property int initialTab: 0
    property int tab: 0

    readonly property real wideFrom: 880
    readonly property bool wide: root.width >= root.wideFrom
    readonly property real formMaxWidth: 460
    readonly property real heroShare: 9 / 20
    readonly property real paneTopPadding: 72
    readonly property real compactPadding: Theme.space.xxLarge
    readonly property real formGap: 28
    readonly property real tightBelow: 700
    readonly property bool tight: root.height < root.tightBelow
    readonly property real tightPadding: Theme.space.large

    signal authenticated
    // The plan-exhausted dialog's "Sign Up".
    signal signUpRequested
    signal legalRequested(int tab)

    function switchTo(next: int) {
        if (next !== root.tab) {
            root.tab = next
        }
    }

    color: Theme.palette.white
    Component.onCompleted: root.tab = root.initialTab

    AuthHero {
        id: hero

        objectName: "authHero"
        visible: root.wide
        width: Math.round(root.width * root.heroShare)
        height: root.height
    }

    Flickable {
        id: pane

        anchors.left: root.wide ? hero.right : root.left
        anchors.right: root.right
        anchors.top: root.top
        anchors.bottom: root.bottom
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CommonScrollBar {}

        Column {
            id: content

            width: pane.width

            CompactHero {
                width: content.width
                visible: !root.wide
                markOnly: root.tight
            }
            Column {
                id: forms

                x: (content.width - forms.width) / 2
                width: Math.min(root.formMaxWidth, content.width - 2 * root.compactPadding)
                topPadding: root.tight ? root.tightPadding : root.wide ? root.paneTopPadding : root.compactPadding
                bottomPadding: root.compactPadding
                spacing: root.tight ? root.tightPadding : root.formGap

                AuthTabBar {
                    objectName: "authTabs"
                    tab: root.tab
                    onSwitchTo: next => root.switchTo(next)
                }
                AuthFormSwitcher {
                    objectName: "authForms"
                    width: forms.width
                    tab: root.tab
                    tight: root.tight
                    onAuthenticated: root.authenticated()
                    onSignUpRequested: root.signUpRequested()
                    onLegalRequested: next => root.legalRequested(next)
                }
            }
        }
    }

    LanguageSwitchButton {
        anchors.right: root.right
        anchors.top: root.top
        anchors.margins: Theme.space.xLarge
    }
}

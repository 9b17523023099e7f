import QtQuick
import QtTest
import Nelmo

// Every button, chip and card the kit and the screens draw themselves is sized by what it shows when
// nothing else sizes it: never a sliver, and wider for a longer label (unless its width is fixed by its
// design: a row, a pill, an icon).
TestCase {
    id: testCase
    name: "KitButtonSizes"
    when: windowShown
    visible: true
    width: 800
    height: 400

    readonly property string shortLabel: "Go"
    readonly property string longLabel: "Go somewhere far away from here"

    Component {
        id: filledButton
        FilledButton {}
    }
    Component {
        id: minFilledButton
        MinFilledButton {}
    }
    Component {
        id: dialogButton
        DialogButton {}
    }
    Component {
        id: iconButton
        IconButton {
            iconName: "close"
        }
    }
    Component {
        id: minIconButton
        MinIconButton {
            iconName: "close"
        }
    }
    Component {
        id: chip
        CommonChip {
            label: ""
        }
    }
    Component {
        id: deleteChip
        CommonChip {
            label: ""
            type: CommonChip.Delete
        }
    }
    Component {
        id: card
        CommonCard {}
    }
    Component {
        id: floatingButton
        CommonFloatingActionButton {
            iconName: "add"
            label: ""
        }
    }
    Component {
        id: listItem
        ListItem {
            title: ""
        }
    }
    Component {
        id: menuButton
        PopupMenuButton {
            id: menu
            property string label
            entry: PopupMenuEntry {
                label: menu.label
                action: () => {}
            }
        }
    }
    Component {
        id: ticketButton
        TicketButton {
            iconName: "send"
        }
    }
    Component {
        id: inviteButton
        InviteCopyButton {
            iconName: "link"
        }
    }
    Component {
        id: orderButton
        OrderActionButton {}
    }
    Component {
        id: authButton
        AuthPrimaryButton {}
    }
    Component {
        id: payButton
        PayCtaButton {
            iconName: "bolt"
        }
    }
    Component {
        id: filterChip
        RulesFilterChip {
            label: ""
        }
    }
    Component {
        id: delayLabel
        DelayRetestLabel {}
    }

    function init() {
        failOnWarning(/.?/)
    }
    function made(data, label) {
        const properties = {}
        properties[data.labelProperty || "text"] = label
        const control = createTemporaryObject(data.component, testCase, properties)
        verify(control)
        return control
    }

    function test_sizedByWhatItShows_data() {
        return [
            { tag: "FilledButton", component: filledButton, grows: true },
            { tag: "MinFilledButton", component: minFilledButton, grows: true },
            { tag: "DialogButton", component: dialogButton, grows: true },
            { tag: "IconButton", component: iconButton, grows: false },
            { tag: "MinIconButton", component: minIconButton, grows: false },
            { tag: "CommonChip", component: chip, labelProperty: "label", grows: true },
            { tag: "CommonChip (delete)", component: deleteChip, labelProperty: "label", grows: true },
            { tag: "CommonCard", component: card, labelProperty: "label", grows: true },
            { tag: "CommonFloatingActionButton", component: floatingButton, labelProperty: "label", grows: true },
            { tag: "ListItem", component: listItem, labelProperty: "title", grows: false },
            { tag: "PopupMenuButton", component: menuButton, labelProperty: "label", grows: true },
            { tag: "TicketButton", component: ticketButton, grows: true },
            { tag: "InviteCopyButton", component: inviteButton, grows: true },
            { tag: "OrderActionButton", component: orderButton, grows: true },
            { tag: "AuthPrimaryButton", component: authButton, grows: true },
            { tag: "PayCtaButton", component: payButton, grows: true },
            { tag: "RulesFilterChip", component: filterChip, labelProperty: "label", grows: true },
            { tag: "DelayRetestLabel", component: delayLabel, grows: true }
        ]
    }
    function test_sizedByWhatItShows(data) {
        const brief = made(data, testCase.shortLabel)
        verify(brief.implicitWidth > 10, "implicit width " + brief.implicitWidth)
        verify(brief.implicitHeight > 10, "implicit height " + brief.implicitHeight)
        // Nothing sizes it but itself.
        compare(brief.width, brief.implicitWidth)
        compare(brief.height, brief.implicitHeight)
        const lengthy = made(data, testCase.longLabel)
        if (data.grows)
            verify(lengthy.implicitWidth > brief.implicitWidth + 10,
                   brief.implicitWidth + " for a short label, " + lengthy.implicitWidth + " for a long one")
        else
            compare(lengthy.implicitWidth, brief.implicitWidth)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The tickets page's body while no ticket is open: the spinner while loading, the failure with "Retry"
// while nothing is held, the empty account with its New ticket button, or the tabs over the chosen tab's
// tickets (each list pulled down loads again). A row chosen is reported by `opened`.
Item {
    id: root

    required property TicketsViewModel tickets

    readonly property real spinnerSize: 28
    readonly property real emptyIconSize: 48
    readonly property real rowGap: 10

    signal create
    signal opened(var ticketId)

    // The keyboard back on the list, on the row it left.
    function focusList() {
        list.forceActiveFocus(Qt.TabFocusReason)
    }

    LoadingSpinner {
        id: spinner

        x: (root.width - spinner.width) / 2
        y: (root.height - spinner.height) / 2
        visible: root.tickets.loading
        width: root.spinnerSize
        height: root.spinnerSize
        color: Theme.palette.brand
    }
    TicketErrorState {
        anchors.fill: parent
        visible: !root.tickets.loading && root.tickets.errorText !== ""
        message: root.tickets.errorText
        onRetry: root.tickets.reload()
    }
    Flickable {
        id: empty

        anchors.fill: parent
        visible: !root.tickets.loading && root.tickets.errorText === "" && !root.tickets.hasTickets
        contentWidth: empty.width
        contentHeight: Math.max(empty.height, emptyColumn.implicitHeight)

        Column {
            id: emptyColumn

            anchors.centerIn: parent
            width: Math.min(empty.width - 2 * Theme.space.xxLarge, implicitWidth)
            spacing: Theme.space.large

            KitIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "inbox"
                size: root.emptyIconSize
                color: Theme.palette.quiet
            }
            Text {
                width: parent.width
                text: qsTrId("ticketListEmpty")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.textTheme.bodyMedium.font
                color: Theme.palette.slate
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TicketButton {
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "add"
                text: qsTrId("ticketNewBtn")
                onClicked: root.create()
            }
        }
    }
    PullToRefresh {
        anchors.fill: empty
        visible: empty.visible
        target: empty
        color: Theme.palette.brand
        refreshing: root.tickets.loading
        onRefresh: root.tickets.reload()
    }
    Item {
        anchors.fill: parent
        visible: !root.tickets.loading && root.tickets.hasTickets

        // The track the tabs' white thumb stands out on.
        Rectangle {
            anchors.fill: tabs
            radius: Theme.radius.medium
            color: Theme.palette.fieldFill
        }
        CommonTabBar {
            id: tabs

            objectName: "ticketTabs"
            x: Theme.space.xLarge
            y: Theme.space.medium
            width: parent.width - 2 * Theme.space.xLarge
            keys: [TicketsViewModel.Replied, TicketsViewModel.Awaiting, TicketsViewModel.Closed]
            labelOf: key => key === TicketsViewModel.Closed ? qsTrId("ticketStatusClosed")
                          : key === TicketsViewModel.Awaiting ? qsTrId("ticketStatusOpen")
                          : qsTrId("ticketStatusReplied")
            value: root.tickets.tab
            thumbColor: Theme.palette.white
            horizontalPadding: Theme.space.xxSmall
            verticalPadding: Theme.space.xxSmall
            onChosen: key => root.tickets.tab = key
        }
        CommonListView {
            id: list

            objectName: "ticketList"
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.space.large
            anchors.bottom: parent.bottom
            x: Theme.space.xLarge
            width: parent.width - 2 * Theme.space.xLarge
            spacing: root.rowGap
            clip: true
            model: root.tickets
            reuseItems: true
            delegate: TicketRow {
                width: ListView.view.width
                onOpened: id => root.opened(id)
            }
            bottomMargin: Theme.space.large
        }
        PullToRefresh {
            anchors.fill: list
            target: list
            color: Theme.palette.brand
            refreshing: root.tickets.loading
            onRefresh: root.tickets.reload()
        }
        Column {
            anchors.centerIn: list
            visible: list.count === 0
            spacing: Theme.space.medium

            KitIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "filter_alt"
                size: root.emptyIconSize
                color: Theme.palette.quiet
            }
            Text {
                text: qsTrId("ticketCategoryEmpty")
                font: Theme.textTheme.bodyMedium.font
                color: Theme.palette.slate
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}

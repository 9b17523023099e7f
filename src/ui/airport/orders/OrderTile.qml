pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// One order: its plan and cycle with the amount, the status pill, for a pending order "Cancel order"
// and "Pay", a dashed rule, then the trade number with its copy button and the two times. A press on a
// tile that is not pending copies the trade number; a pending one takes presses only on its buttons.
KitButton {
    id: root

    required property string tradeNo
    required property string title
    required property string cycleLabel
    required property string amount
    required property string statusLabel
    required property int statusTone
    required property bool pending
    required property string created
    required property string paid

    readonly property real inset: Theme.space.xLarge
    readonly property color accent: root.statusTone === 0 ? Theme.palette.orderPending : root.statusTone === 2
        ? Theme.palette.quiet : root.statusTone === 3 ? Theme.palette.orderCompleted : Theme.palette.slate

    signal cancelRequested
    signal payRequested

    function copyTradeNo() {
        Clipboard.copy(root.tradeNo, qsTrId("orderHistoryCopiedToast"))
    }

    implicitHeight: body.implicitHeight + 2 * root.inset
    hoverEnabled: !root.pending
    focusPolicy: root.pending ? Qt.NoFocus : Qt.TabFocus
    Accessible.role: root.pending ? Accessible.Grouping : Accessible.Button
    Accessible.name: root.title + ", " + root.statusLabel + ", " + root.tradeNo
    onClicked: if (!root.pending)
        root.copyTradeNo()

    background: Rectangle {
        radius: Theme.radius.large
        color: Theme.palette.white
        border.width: 1
        border.color: root.hovered ? Theme.palette.fieldBorder : Theme.palette.divider
    }
    contentItem: Item {}

    Column {
        id: body

        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: Theme.space.large

        Item {
            width: body.width
            implicitHeight: Math.max(heading.implicitHeight, amountText.implicitHeight)

            Row {
                id: heading

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - amountText.implicitWidth - Theme.space.medium

                Text {
                    id: titleText

                    width: Math.min(titleText.implicitWidth, heading.width)
                    text: root.title
                    font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
                    color: Theme.palette.title
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    id: separator

                    visible: root.cycleLabel !== ""
                    text: " · "
                    font: Theme.textTheme.titleMedium.font
                    color: Theme.palette.quiet
                    Accessible.ignored: true
                }
                Text {
                    visible: root.cycleLabel !== ""
                    width: Math.max(0, heading.width - titleText.width - separator.implicitWidth)
                    text: root.cycleLabel
                    font: Theme.textTheme.titleMedium.font
                    color: Theme.palette.slate
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
            Text {
                id: amountText

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.amount
                font: Theme.textTheme.titleLarge.withWeight(Font.Bold).font
                color: Theme.palette.title
                Accessible.role: Accessible.StaticText
                Accessible.name: root.amount
            }
        }
        OrderStatusPill {
            label: root.statusLabel
            accent: root.accent
        }
        Row {
            id: actions

            visible: root.pending
            width: body.width
            spacing: Theme.space.large

            OrderActionButton {
                width: (actions.width - actions.spacing) / 2
                text: qsTrId("orderHistoryCancelOrder")
                onClicked: root.cancelRequested()
            }
            OrderActionButton {
                width: (actions.width - actions.spacing) / 2
                filled: true
                text: qsTrId("orderHistoryPayNow")
                onClicked: root.payRequested()
            }
        }
        DashedRule {
            width: body.width
        }
        Item {
            width: body.width
            implicitHeight: Math.max(tradeColumn.implicitHeight, times.implicitHeight)

            Column {
                id: tradeColumn

                width: body.width / 2
                spacing: Theme.space.xSmall

                Row {
                    spacing: Theme.space.xSmall

                    TradeNoCopyButton {
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: root.copyTradeNo()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "# " + qsTrId("orderHistoryTradeNo") + ":"
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.palette.quiet
                        Accessible.ignored: true
                    }
                }
                TextEdit {
                    width: tradeColumn.width
                    text: root.tradeNo
                    readOnly: true
                    selectByMouse: true
                    activeFocusOnPress: false
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.palette.description
                    wrapMode: TextEdit.WrapAnywhere
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.tradeNo
                }
            }
            Column {
                id: times

                anchors.right: parent.right
                spacing: Theme.space.small

                OrderTimeRow {
                    anchors.right: parent.right
                    iconName: "schedule"
                    line: qsTrId("orderHistoryCreatedLine")
                    value: root.created
                }
                OrderTimeRow {
                    anchors.right: parent.right
                    iconName: "check_circle"
                    line: qsTrId("orderHistoryPaidAtLine")
                    value: root.paid
                }
            }
        }
    }
}

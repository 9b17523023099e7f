pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The kit's dialog card: a bold title (beside an optional icon tile), content of bounded height that
// scrolls, and a row of actions under a divider. 360 wide at most, 24 from each side of a narrower
// view; the content at most 480 high, and 140 less than the view. Closing and the result belong to the
// route that shows it: `done(result)` asks it to close.
FocusScope {
    id: root

    required property string title
    // A view shown in a tile before the title.
    property Component icon: null
    default property alias content: contentHolder.data
    // Buttons in a row at the bottom, in order, aligned to the end; none hides the row and its divider.
    property list<Item> actions
    property real contentHorizontalPadding: 18
    property real contentVerticalPadding: root.framedContent ? 14 : 10
    // The content is placed as it comes, for content that scrolls by itself.
    property bool overrideScroll: false
    // The content sits on a framed inner panel.
    property bool framedContent: false
    property real viewWidth: Window.width
    property real viewHeight: Window.height

    // What the content's text looks like unless it says otherwise.
    readonly property font contentFont: Qt.font({
            family: Theme.textTheme.bodyMedium.font.family,
            pixelSize: 15 * Theme.textScale,
            weight: Theme.textTheme.bodyMedium.font.weight,
            letterSpacing: -0.2
        })
    readonly property color contentColor: Theme.scheme.onSurfaceVariant
    readonly property real contentLineHeight: 1.5
    readonly property real contentMaxHeight: KitGeometry.dialogContentMaxHeight(root.viewHeight)

    readonly property color titleColor: Theme.palette.title
    readonly property color tileColor: Theme.palette.page
    readonly property real cardRadius: Theme.radius.dialog

    signal done(var result)

    // Scrolls the content so that `item`, a part of it, is in view.
    function ensureVisible(item: Item) {
        const top = item.mapToItem(contentHolder, 0, 0).y
        const bottom = top + item.height
        if (bottom > scroller.contentY + scroller.height) {
            scroller.contentY = Math.min(bottom - scroller.height, scroller.contentHeight - scroller.height)
        } else if (top < scroller.contentY) {
            scroller.contentY = top
        }
    }

    // The content as high as it asks, within its bound; a dialog given less height than it asks for
    // takes it from the content, which scrolls.
    readonly property real fullContentHeight: Math.min(frame.implicitHeight, root.contentMaxHeight)
    readonly property real chromeHeight: header.height + contentGap.height
                                         + (root.actions.length > 0 ? actionDivider.height + actionArea.height : 0)

    implicitWidth: KitGeometry.dialogWidth(root.viewWidth)
    implicitHeight: root.chromeHeight + root.fullContentHeight

    Accessible.role: Accessible.Dialog
    Accessible.name: root.title

    DialogShadow {
        anchors.fill: card
        radius: root.cardRadius
    }
    Rectangle {
        id: card

        anchors.fill: parent
        radius: root.cardRadius
        color: Theme.palette.white
        border.width: 1
        border.color: Theme.withAlpha(Theme.scheme.outlineVariant, 230)
    }

    Column {
        id: column

        width: root.width

        Row {
            id: header

            x: 22
            width: parent.width - 44
            topPadding: 22
            bottomPadding: 14
            spacing: 14

            Rectangle {
                visible: root.icon !== null
                width: iconLoader.width + 20
                height: iconLoader.height + 20
                radius: Theme.radius.medium
                color: root.tileColor

                Loader {
                    id: iconLoader

                    anchors.centerIn: parent
                    sourceComponent: root.icon
                }
            }
            Text {
                width: header.width - (root.icon !== null ? iconLoader.width + 20 + header.spacing : 0)
                anchors.verticalCenter: root.icon !== null ? parent.verticalCenter : undefined
                text: root.title
                wrapMode: Text.Wrap
                color: root.titleColor
                font.family: Theme.textTheme.titleLarge.font.family
                font.pixelSize: 17 * Theme.textScale
                font.weight: 800
                font.letterSpacing: -0.5
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(17 * Theme.textScale * 1.2)
                Accessible.ignored: true
            }
        }

        Item {
            id: contentArea

            x: 18
            width: parent.width - 36
            height: Math.max(0, Math.min(root.fullContentHeight, root.height - root.chromeHeight))

            Rectangle {
                id: frame

                readonly property real framePadding: root.framedContent ? 1 : 0

                anchors.fill: parent
                implicitHeight: scroller.contentHeight + 2 * root.contentVerticalPadding + 2 * frame.framePadding
                radius: 14
                color: root.framedContent ? root.tileColor : "transparent"
                border.width: frame.framePadding
                border.color: Theme.withAlpha(Theme.scheme.outlineVariant, 89)

                ScrollBody {
                    id: scroller

                    anchors.fill: parent
                    anchors.margins: frame.framePadding
                    anchors.leftMargin: frame.framePadding + root.contentHorizontalPadding
                    anchors.rightMargin: frame.framePadding + root.contentHorizontalPadding
                    anchors.topMargin: frame.framePadding + root.contentVerticalPadding
                    anchors.bottomMargin: frame.framePadding + root.contentVerticalPadding
                    focus: true
                    contentHeight: contentHolder.childrenRect.height
                    scrolls: !root.overrideScroll
                    barRoom: root.contentHorizontalPadding

                    Item {
                        id: contentHolder

                        width: scroller.width
                        height: root.overrideScroll ? scroller.height : childrenRect.height
                    }
                }
            }
        }
        Item {
            id: contentGap

            width: 1
            height: 10
        }

        Rectangle {
            id: actionDivider

            objectName: "actionDivider"
            visible: root.actions.length > 0
            width: parent.width
            height: 1
            color: Theme.withAlpha(Theme.scheme.outlineVariant, 166)
        }
        Item {
            id: actionArea

            objectName: "actionArea"
            visible: root.actions.length > 0
            width: parent.width
            height: actionRow.implicitHeight + 24

            Flow {
                id: actionRow

                x: 10
                y: 10
                width: parent.width - 24
                spacing: Theme.space.xSmall
                layoutDirection: Qt.RightToLeft
                // Laid out from the end, so the last action comes first.
                children: {
                    const reversed = []
                    for (let index = root.actions.length - 1; index >= 0; --index) {
                        reversed.push(root.actions[index])
                    }
                    return reversed
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nelmo

// The frame of content shown as a sheet or a page: a bar with the title over the body. In a side sheet
// without actions of its own the bar offers a close button and no back arrow; a bottom sheet has a drag
// handle above a bar without a back arrow, its title centred when there are no actions. `done(result)`
// closes whatever shows it; back and close give no result unless `interceptsBack` lets the owner decide
// through `backRequested`.
FocusScope {
    id: root

    enum Type {
        Page,
        BottomSheet,
        SideSheet
    }

    required property string title
    // The form it is shown in; the host that shows it sets it.
    property int sheetType: AdaptiveSheetScaffold.Page
    property list<Item> actions
    default property alias body: bodyHolder.data
    property bool interceptsBack: false

    readonly property bool isBottomSheet: root.sheetType === AdaptiveSheetScaffold.BottomSheet
    readonly property bool isSideSheet: root.sheetType === AdaptiveSheetScaffold.SideSheet
    // How tall the body's content is, kept by a handler: the body's own height follows it in a bottom
    // sheet, and a binding through the children's rectangle would loop.
    property real bodyContentHeight: 0

    signal done(var result)
    signal backRequested

    function back() {
        if (root.interceptsBack) {
            root.backRequested()
        } else {
            root.done(undefined)
        }
    }

    implicitWidth: 360
    implicitHeight: root.isBottomSheet ? handle.height + 16 + bar.height + root.bodyContentHeight : 480
    focus: true
    BackKeys.onBack: root.back()
    // Pushed as a page, it takes the keyboard from the page it covers.
    T.StackView.onActivated: root.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: root.isBottomSheet ? "transparent" : Theme.scheme.surface
    }
    Rectangle {
        id: handle

        visible: root.isBottomSheet
        y: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32
        height: root.isBottomSheet ? 4 : 0
        radius: 2
        color: Theme.scheme.onSurfaceVariant
    }
    SheetBar {
        id: bar

        y: root.isBottomSheet ? handle.y + handle.height : 0
        x: root.isBottomSheet ? 8 : 0
        width: parent.width - 2 * x
        title: root.title
        showsBack: !root.isBottomSheet && !(root.isSideSheet && root.actions.length === 0)
        centerTitle: root.isBottomSheet && root.actions.length === 0
        showsClose: root.isSideSheet && root.actions.length === 0
        actions: root.actions
        onBackPressed: root.back()
        onClosePressed: root.back()
    }
    Item {
        id: bodyHolder

        anchors.top: bar.bottom
        width: parent.width
        height: root.isBottomSheet ? root.bodyContentHeight : parent.height - bar.y - bar.height

        onChildrenRectChanged: root.bodyContentHeight = bodyHolder.childrenRect.height
        // The rectangle is only kept up to date once it has been read.
        Component.onCompleted: root.bodyContentHeight = bodyHolder.childrenRect.height
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The profiles page: every stored profile as a card in a grid of one column per 280 of width; tapping a
// card makes its profile current. The app bar updates every URL profile at once and opens the sort
// sheet (both only with profiles); the floating button opens the add sheet.
CommonScaffold {
    id: root

    readonly property alias profiles: profiles
    readonly property real cellSpacing: 14
    readonly property real bottomInset: 88
    readonly property real cardHeight: 132

    // Pushed as a page, the page closes through it.
    signal done(var result)

    // A card's "Override" opens the overwrite view of its profile: the one way there.
    Component {
        id: overwriteView

        OverwriteView {}
    }

    function openEditSheet(profileId: string) {
        Overlays.host.showExtend(Qt.createComponent("EditProfileView.qml"), {
            title: qsTrId("edit") + qsTrId("profile"),
            profileId: profileId
        }, null, () => profiles.sheetClosed())
    }
    function openAddSheet() {
        Overlays.host.showExtend(Qt.createComponent("AddProfileView.qml"), {
            title: qsTrId("add") + qsTrId("profile"),
            profiles: profiles
        }, null, () => profiles.sheetClosed())
    }
    function openSortSheet() {
        Overlays.host.showSheet(Qt.createComponent("ReorderableProfilesSheet.qml"), {
            rows: profiles.orderRows()
        }, ids => {
            if (ids)
                profiles.saveOrder(ids)
        })
    }

    objectName: "profilesView"
    title: qsTrId("profiles")
    // Opened over another page, it must not let that page show through.
    backgroundColor: Theme.scheme.surface
    isLoading: profiles.loading
    scrollTarget: grid
    floatingActionButton: addButton
    actions: [
        IconButton {
            objectName: "updateAllProfiles"
            visible: profiles.count > 0
            enabled: !profiles.updatingAll
            iconName: "sync"
            text: qsTrId("update")
            onClicked: profiles.updateAll()
        },
        IconButton {
            objectName: "sortProfiles"
            visible: profiles.count > 0
            iconName: "sort"
            iconSize: 26
            text: qsTrId("profilesSort")
            onClicked: root.openSortSheet()
        }
    ]

    ProfilesViewModel {
        id: profiles

        onPreviewReady: (title, text) => Overlays.host.pushPage(Qt.createComponent("../editor/EditorPage.qml"), {
            title: title,
            initialText: text,
            languages: ["yaml"]
        }, null)
    }
    CommonFloatingActionButton {
        id: addButton
        objectName: "addProfile"
        visible: root.floatingActionButton === addButton
        iconName: "add"
        label: qsTrId("addProfile")
        onClicked: root.openAddSheet()
    }
    NullStatus {
        anchors.fill: parent
        visible: profiles.count === 0
        label: qsTrId("nullProfileDesc")
    }
    GridView {
        id: grid
        objectName: "profilesGrid"

        readonly property int columns: profiles.columnsFor(grid.width)

        anchors.fill: parent
        anchors.leftMargin: Theme.space.xLarge - root.cellSpacing / 2
        anchors.rightMargin: Theme.space.xLarge - root.cellSpacing / 2
        topMargin: Theme.space.xLarge
        bottomMargin: root.bottomInset
        visible: profiles.count > 0
        clip: true
        cellWidth: grid.width / grid.columns
        cellHeight: root.cardHeight + root.cellSpacing
        model: profiles
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds

        // A screen reader reads the cards in the grid's order, also after a reorder.
        ShownOrderKeeper {
            content: grid.contentItem
        }

        delegate: Item {
            id: cell

            required property string profileId
            required property string label
            required property bool selected
            required property bool updating
            required property bool isUrl
            required property real upload
            required property real download
            required property real total
            required property real expire
            required property string age

            width: grid.cellWidth
            height: grid.cellHeight
            // The card is made in slices between events: a page of cards made in one frame would hold
            // that frame past its budget, and the cells keep their places while their cards come.
            Component.onCompleted: card.incubateObject(cell)

            Component {
                id: card

                ProfileItem {
                    anchors.fill: parent
                    anchors.leftMargin: root.cellSpacing / 2
                    anchors.rightMargin: root.cellSpacing / 2
                    anchors.bottomMargin: root.cellSpacing
                    profileId: cell.profileId
                    profileLabel: cell.label
                    selected: cell.selected
                    updating: cell.updating
                    isUrl: cell.isUrl
                    upload: cell.upload
                    download: cell.download
                    total: cell.total
                    expire: cell.expire
                    age: cell.age
                    onChosen: profiles.select(cell.profileId)
                    onEditRequested: root.openEditSheet(cell.profileId)
                    onPreviewRequested: profiles.preview(cell.profileId)
                    onSyncRequested: profiles.sync(cell.profileId)
                    onOverrideRequested: Overlays.host.pushPage(overwriteView, {
                        profileId: cell.profileId
                    }, null)
                    onCopyLinkRequested: profiles.copyLink(cell.profileId)
                    onExportRequested: profiles.exportFile(cell.profileId)
                    onDeleteRequested: profiles.remove(cell.profileId)
                }
            }
        }
    }
}

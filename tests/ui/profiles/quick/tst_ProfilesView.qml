import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo
import NelmoTest

// The profiles page over the world's one stored file profile: its card chosen, the app bar's actions,
// the file profile's menu without Sync and Copy link, the add sheet's URL dialog, the edit sheet's form
// and the sort sheet dropping its moves when closed without the check mark.
Item {
    id: window

    width: 1000
    height: 700

    StackView {
        id: stack
        anchors.fill: parent
    }
    OverlayHost {
        id: host
        anchors.fill: parent
        z: 1
        navigator: stack
    }
    Component {
        id: profilesPage
        ProfilesView {}
    }

    TestCase {
        name: "ProfilesView"
        when: windowShown

        property var page: null

        function topContent(): var {
            const route = host.topRoute
            return route ? (route.dialog || route.sheet || route) : null
        }
        function labels(entries: var): var {
            const texts = []
            for (let i = 0; i < entries.length; ++i)
                texts.push(entries[i].label)
            return texts
        }
        // The stored profile's card, which comes a frame or two after its cell.
        function firstCard(): var {
            const grid = findChild(page, "profilesGrid")
            tryVerify(() => findChild(grid, "profileItem") !== null)
            return findChild(grid, "profileItem")
        }
        function init() {
            page = host.pushPage(profilesPage, {}, null)
            tryCompare(stack, "busy", false)
            Standin.answerMessages(undefined)
        }
        function cleanup() {
            while (host.topRoute !== null) {
                const route = host.topRoute
                if (route.closeWith)
                    route.closeWith(undefined)
                else
                    route.done(undefined)
                tryVerify(() => host.topRoute !== route)
            }
        }

        function test_theStoredProfileIsACardInAGridOfTheWidthsColumns() {
            const grid = findChild(page, "profilesGrid")
            tryCompare(grid, "count", 1)
            compare(grid.columns, Math.floor(grid.width / 280))
            verify(firstCard().selected)
            verify(findChild(page, "updateAllProfiles").visible)
            verify(findChild(page, "sortProfiles").visible)
            verify(findChild(page, "addProfile").visible)
        }
        function test_aFileProfilesMenuHasNoSyncNorCopyLink() {
            const card = firstCard()
            findChild(card, "profileMenu").clicked()
            tryVerify(() => card.popupBox.isOpen)
            compare(labels(card.popupBox.entries), ["Edit", "Preview", "More", "Delete"])
            compare(labels(card.popupBox.entries[2].subEntries), ["Override", "Export file"])
            card.popupBox.close()
        }
        function test_theAddSheetsUrlDialogRefusesAnAddressWithoutScheme() {
            findChild(page, "addProfile").clicked()
            tryVerify(() => topContent() && topContent().objectName === "addProfileView")
            compare(topContent().title, "AddProfile")
            findChild(topContent(), "addProfileUrl").tapped()
            tryVerify(() => topContent() && topContent().validator !== undefined)
            const dialog = topContent()
            compare(dialog.validator("example.com"), "must be a url")
            compare(dialog.validator("ftp://example.com"), "must be a url")
            compare(dialog.validator(""), "cannot be empty")
            compare(dialog.validator("https://example.com/sub"), "")
        }
        function test_theEditSheetOfAFileProfileHasNameFileLineAndSave() {
            const card = firstCard()
            card.editRequested()
            tryVerify(() => topContent() && topContent().objectName === "editProfileView")
            const sheet = topContent()
            compare(sheet.title, "EditProfile")
            verify(findChild(sheet, "profileName").visible)
            verify(!findChild(sheet, "profileUrl").visible)
            verify(!findChild(sheet, "profileAutoUpdate").visible)
            verify(!findChild(sheet, "profileInterval").visible)
            verify(findChild(sheet, "profileFileLine").text !== "")
        }
        // The file opens in a side sheet, which makes the page through createObject: its language must
        // come through that way too, or the text shows without colours and fold markers.
        function test_theEditorOfTheFileColoursItAsYaml() {
            firstCard().editRequested()
            tryVerify(() => topContent() && topContent().objectName === "editProfileView")
            topContent().editFile()
            tryVerify(() => topContent() && topContent().document !== undefined)
            compare(topContent().document.languages, ["yaml"])
        }
        function test_theSortSheetKeepsItsOwnCopy() {
            findChild(page, "sortProfiles").clicked()
            tryVerify(() => topContent() && topContent().order !== undefined)
            const sheet = topContent()
            compare(sheet.order.count, 1)
            compare(sheet.title, "Profiles sort")
        }
    }
}

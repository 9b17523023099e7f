import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The settings page over the running application: the split at a window wider than 600, the detail pane
// and its highlight, the switch rows, the language entry, the developer section, the website and the
// update check the user starts.
Item {
    id: window

    width: 900
    height: 700

    Component {
        id: settingsPage

        ToolsView {
            anchors.fill: parent
        }
    }
    Component {
        id: developerPage

        // Beside the settings list, over the far side of the detail pane.
        DeveloperView {
            x: 500
            width: 400
            height: 400
        }
    }
    OverlayHost {
        id: overlays

        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "ToolsView"
        when: windowShown

        function openPage(): var {
            const page = createTemporaryObject(settingsPage, window)
            tryVerify(() => Waits.laidOut(page, isPolishScheduled))
            return page
        }
        function tile(page: var, name: string): var {
            const found = findChild(page, name)
            verify(found !== null, name)
            // Laid out, then scrolled into the list's view, so a press reaches it.
            const list = findChild(page, "settingsList")
            tryVerify(() => Waits.laidOut(list, isPolishScheduled))
            list.contentY = Math.max(0, Math.min(found.mapToItem(list.contentItem, 0, 0).y,
                                                 list.contentHeight - list.height))
            tryVerify(() => Waits.laidOut(list, isPolishScheduled))
            return found
        }
        function paneItem(page: var): var {
            return findChild(page, "detailPane").item
        }
        function paneShows(page: var, name: string): bool {
            const pane = paneItem(page)
            return pane !== null && findChild(pane, name) !== null
        }

        function test_splitsOnlyInAWindowWiderThan600_data() {
            return [{ tag: "600", width: 600, split: false }, { tag: "601", width: 601, split: true }]
        }
        function test_splitsOnlyInAWindowWiderThan600(data) {
            const page = openPage()
            page.windowWidth = data.width
            compare(page.split, data.split)
            compare(findChild(page, "detailPane").active, data.split)
            compare(findChild(page, "settingsList").width, data.split ? 300 : page.width)
            // The pane starts on the language picker, its tile drawn chosen only beside the pane.
            compare(tile(page, "languageTile").selected, data.split)
        }

        function test_privacyAfterTermsMovesTheHighlight() {
            const page = openPage()
            mouseClick(tile(page, "termsTile"))
            tryVerify(() => tile(page, "termsTile").selected)
            compare(paneItem(page).tab, AirportLegalPage.Terms)
            mouseClick(tile(page, "privacyTile"))
            tryVerify(() => tile(page, "privacyTile").selected)
            verify(!tile(page, "termsTile").selected)
            verify(!tile(page, "languageTile").selected)
            compare(paneItem(page).tab, AirportLegalPage.Privacy)
            compare(paneItem(page).embedded, true)
        }

        function test_tappingTheRowTextOfAutoLaunchFlipsIt() {
            const page = openPage()
            const before = Standin.autoLaunch()
            const row = tile(page, "autoLaunchTile")
            mouseClick(row, 90, row.height / 2)
            tryCompare(row, "checked", !before)
            compare(Standin.autoLaunch(), !before)
            mouseClick(row, 90, row.height / 2)
            tryCompare(row, "checked", before)
        }

        function test_minimizeOnExitShowsAndWritesTheSetting() {
            const page = openPage()
            const row = tile(page, "minimizeOnExitTile")
            compare(row.checked, true)
            mouseClick(row)
            tryCompare(row, "checked", false)
            mouseClick(row)
            tryCompare(row, "checked", true)
        }

        function test_theDeveloperSectionFollowsDeveloperMode() {
            const page = openPage()
            const section = findChild(page, "developerSection")
            verify(!section.visible)
            const developer = createTemporaryObject(developerPage, window)
            const modeSwitch = findChild(developer, "developerModeSwitch")
            mouseClick(modeSwitch)
            tryVerify(() => section.visible)
            // The last entry of the list, once the list has laid it out.
            const entries = Array.from(section.parent.children)
            tryVerify(() => entries.every(entry => entry === section || entry.y < section.y))

            // Its pane stays while developer mode goes off, until another entry is chosen.
            mouseClick(tile(page, "developerTile"))
            tryVerify(() => paneShows(page, "developerOptions"))
            mouseClick(modeSwitch)
            tryVerify(() => !section.visible)
            verify(paneShows(page, "developerOptions"))
            mouseClick(tile(page, "languageTile"))
            tryVerify(() => paneShows(page, "language_en"))
        }

        function test_theLanguageEntryShowsTheChoice() {
            const page = openPage()
            const entry = tile(page, "languageTile")
            compare(entry.subtitle, "Default")
            mouseClick(findChild(paneItem(page), "language_ja"))
            tryCompare(entry, "subtitle", "日本語")
            compare(entry.text, "言語")
            mouseClick(findChild(paneItem(page), "language_default"))
            tryCompare(entry, "subtitle", "Default")
        }

        function test_theWebsiteRowOpensTheConfiguredAddress() {
            const page = openPage()
            mouseClick(tile(page, "websiteTile"))
            compare(Standin.openedLinks(), [Standin.website()])
        }

        // The world's profile has no subscription token: the panel is not asked.
        function test_checkForUpdatesOpensNoPaneAndSaysNotSignedIn() {
            const page = openPage()
            const before = paneItem(page)
            mouseClick(tile(page, "checkUpdateTile"))
            let text = null
            tryVerify(() => {
                text = findChild(overlays, "updateResultText")
                return text !== null
            })
            compare(text.text, "Not logged in, please log in again")
            compare(paneItem(page), before)
            verify(!tile(page, "checkUpdateTile").selected)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(overlays, "updateResultText") === null)
        }
    }
}

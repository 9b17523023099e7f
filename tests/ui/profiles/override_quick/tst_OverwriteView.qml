import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo
import NelmoTest

// The override page opened by name over the stand-in world: the type cards and their description, the
// script choice that can be switched off, the set-up on close only when the current profile's inputs
// changed, the preview, and the added rules (selection, deletion, the editor's result, moves by keyboard,
// by the move buttons and by dragging, stored as a new start reads them) with the global rules page.
Item {
    id: window

    width: 800
    height: 600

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
        id: overwriteView

        OverwriteView {}
    }
    ModelTester {
        id: overwriteTester
    }
    ModelTester {
        id: rulesTester
    }
    ModelTester {
        id: switchesTester
    }

    TestCase {
        name: "OverwriteView"
        when: windowShown

        function open(profileId: string): var {
            const page = host.pushPage(overwriteView, {
                profileId: profileId
            }, null)
            overwriteTester.model = page.overwrite
            tryCompare(stack, "busy", false)
            return page
        }
        function close(page: var) {
            page.done(undefined)
            tryVerify(() => stack.currentItem !== page)
            tryCompare(stack, "busy", false)
        }
        // The added rules' list, its model checked from the first look on (the section loads late).
        function rulesList(page: var): var {
            const list = findChild(page, "addedRulesList")
            if (list)
                rulesTester.model = list.model
            return list
        }
        function shownLines(page: var): var {
            const list = rulesList(page)
            const lines = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                lines.push(row ? row.value : null)
            }
            return lines
        }
        // Until the list shows the lines in this order and they are stored so, as a new start reads them.
        function settle(page: var, lines: var) {
            const expected = JSON.stringify(lines)
            tryVerify(() => JSON.stringify(shownLines(page)) === expected
                      && JSON.stringify(Standin.storedRuleLines(Standin.currentProfileId())) === expected, 10000,
                      "shown " + JSON.stringify(shownLines(page)) + " stored "
                      + JSON.stringify(Standin.storedRuleLines(Standin.currentProfileId())))
        }
        // The set-ups the core was sent once the page's close has had its chance to apply.
        // The set-ups sent once none has followed for a while: a page closed just before may still be
        // setting its changes up, later on a loaded machine.
        // The count once no set-up has come for about a second: on a loaded machine the set-up asked
        // for by the test before can come later than a third of one.
        function settledSetups(): int {
            let count = Standin.sentCount("setupConfig")
            let quiet = 0
            for (let i = 0; i < 40 && quiet < 3; ++i) {
                wait(300)
                const now = Standin.sentCount("setupConfig")
                quiet = now === count ? quiet + 1 : 0
                count = now
            }
            return count
        }
        function setupsAfterClose(page: var): int {
            close(page)
            return settledSetups()
        }
        function init() {
            Standin.answerMessages(undefined)
            Standin.resetOverrides()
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
            // A closed page sets up its changes as it goes, and it goes only once the stack's transition
            // ends: a set-up landing inside the next test's count would be counted against that test.
            tryCompare(stack, "busy", false)
            wait(300)
        }

        function test_opensOnTheStandardSectionWithNoRules() {
            const page = open(Standin.currentProfileId())
            compare(page.title, "Override")
            verify(findChild(page, "type_standard").selected)
            verify(!findChild(page, "type_script").selected)
            compare(findChild(page, "typeDescription").text,
                    "Standard mode, override basic configuration, provide simple rule addition capability")
            tryVerify(() => findChild(page, "addRule") !== null)
            compare(findChild(page, "addRule").text, "Add")
            verify(!findChild(page, "deleteRules").visible)
            compare(findChild(page, "restartHint").text,
                    "After editing rules, restart this app for changes to take full effect.")
            compare(rulesList(page).count, 0)
            verify(findChild(page, "controlGlobalRules").visible)
        }

        function test_typeSwitchShowsAtOnceAndSwitchingBackSetsNothingUp() {
            const before = settledSetups()
            const page = open(Standin.currentProfileId())
            mouseClick(findChild(page, "type_script"))
            tryVerify(() => findChild(page, "type_script").selected)
            compare(findChild(page, "typeDescription").text,
                    "Script mode, use external extension scripts, provide one-click override configuration capability")
            // Without stored scripts: the header and the card that leads to the scripts only.
            const section = findChild(page, "scriptSection")
            verify(section !== null)
            verify(findChild(section, "configureScripts").visible)
            compare(page.rulesSection, null)
            tryVerify(() => Standin.storedOverwriteType(Standin.currentProfileId()) === "script")
            mouseClick(findChild(page, "type_standard"))
            tryVerify(() => page.rulesSection !== null)
            compare(setupsAfterClose(page), before)
            compare(Standin.storedOverwriteType(Standin.currentProfileId()), "standard")
        }

        function test_tappingTheChosenScriptClearsIt() {
            const scriptId = Standin.storeScript("tag", "const main = (config) => config;")
            const page = open(Standin.currentProfileId())
            page.overwrite.setOverwriteType("script")
            tryCompare(page.overwrite, "count", 1)
            page.overwrite.chooseScript(scriptId)
            tryCompare(page.overwrite, "scriptId", scriptId)
            page.overwrite.chooseScript(scriptId)
            tryCompare(page.overwrite, "scriptId", "")
            compare(page.overwrite.overwriteType, "script")
        }

        function test_aChosenScriptIsSetUpWhenThePageCloses() {
            const scriptId = Standin.storeScript("prefix",
                "const main = (config) => {\n  config.rules = ['DOMAIN,script.example,DIRECT'].concat(config.rules || []);\n  return config;\n}")
            const before = settledSetups()
            const page = open(Standin.currentProfileId())
            mouseClick(findChild(page, "type_script"))
            tryCompare(page.overwrite, "count", 1)
            page.overwrite.chooseScript(scriptId)
            tryCompare(page.overwrite, "scriptId", scriptId)
            close(page)
            tryVerify(() => Standin.sentCount("setupConfig") > before, 10000)
            tryVerify(() => Standin.loadedRules()[0] === "DOMAIN,script.example,DIRECT", 10000)
        }

        function test_changesToAProfileThatIsNotCurrentSetNothingUp() {
            const other = Standin.storeOtherProfile("other")
            const before = settledSetups()
            const page = open(other)
            tryVerify(() => rulesList(page) !== null)
            findChild(page, "addedRulesList").model.addRuleLine("DOMAIN,other.example,DIRECT")
            tryCompare(rulesList(page), "count", 1)
            compare(setupsAfterClose(page), before)
        }

        function test_addedRulesAreSetUpWhenThePageCloses() {
            const before = settledSetups()
            const page = open(Standin.currentProfileId())
            tryVerify(() => rulesList(page) !== null)
            rulesList(page).model.addRuleLine("DOMAIN,added.example,REJECT")
            // The close sets up what is stored.
            tryVerify(() => Standin.storedRuleLines(Standin.currentProfileId()).length === 1)
            close(page)
            tryVerify(() => Standin.sentCount("setupConfig") === before + 1, 10000)
            tryVerify(() => Standin.loadedRules()[0] === "DOMAIN,added.example,REJECT", 10000)
        }

        function test_addThroughTheEditorShowsTheRuleFirst() {
            Standin.storeRules(Standin.currentProfileId(), ["DOMAIN,old.example,DIRECT"])
            const page = open(Standin.currentProfileId())
            tryCompare(rulesList(page), "count", 1)
            mouseClick(findChild(page, "addRule"))
            tryVerify(() => host.topRoute !== null && host.topRoute.closeWith !== undefined)
            host.topRoute.closeWith(undefined)
            tryCompare(host, "topRoute", page)
            compare(rulesList(page).count, 1)
            mouseClick(findChild(page, "addRule"))
            tryVerify(() => host.topRoute !== null && host.topRoute.closeWith !== undefined)
            host.topRoute.closeWith({ value: "DOMAIN,new.example,DIRECT" })
            tryVerify(() => shownLines(page)[0] === "DOMAIN,new.example,DIRECT")
        }

        function test_selectionSwitchesTheHeaderAndBackClearsItFirst() {
            Standin.storeRules(Standin.currentProfileId(), ["DOMAIN,a.example,DIRECT", "DOMAIN,b.example,DIRECT"])
            const page = open(Standin.currentProfileId())
            tryCompare(rulesList(page), "count", 2)
            const rules = rulesList(page).model
            rules.toggleSelected(rulesList(page).itemAtIndex(0).ruleId)
            // The header's buttons stand in their new places.
            tryVerify(() => {
                const selectAll = findChild(page, "selectAllRules")
                return selectAll !== null && findChild(page, "deleteRules").x < selectAll.x
            })
            compare(findChild(page, "selectAllRules").text, "Select all")
            mouseClick(findChild(page, "selectAllRules"))
            compare(rules.selectionCount, 2)
            mouseClick(findChild(page, "selectAllRules"))
            compare(rules.selectionCount, 0)
            tryVerify(() => findChild(page, "addRule") !== null && findChild(page, "addRule").visible)
            rules.toggleSelected(rulesList(page).itemAtIndex(1).ruleId)
            page.back()
            compare(rules.selectionCount, 0)
            compare(stack.currentItem, page)
            page.back()
            tryVerify(() => stack.currentItem !== page)
        }

        function test_deleteAsksFirst() {
            Standin.storeRules(Standin.currentProfileId(), ["DOMAIN,a.example,DIRECT", "DOMAIN,b.example,DIRECT"])
            const page = open(Standin.currentProfileId())
            tryCompare(rulesList(page), "count", 2)
            const rules = rulesList(page).model
            rules.toggleSelected(rulesList(page).itemAtIndex(0).ruleId)
            // The header's buttons stand in their new places.
            tryVerify(() => {
                const selectAll = findChild(page, "selectAllRules")
                return selectAll !== null && findChild(page, "deleteRules").x < selectAll.x
            })
            Standin.answerMessages(false)
            mouseClick(findChild(page, "deleteRules"))
            tryVerify(() => Standin.shownMessages().indexOf("Are you sure you want to delete the selected Rule?") >= 0)
            wait(100)
            compare(rulesList(page).count, 2)
            Standin.answerMessages(true)
            mouseClick(findChild(page, "deleteRules"))
            tryCompare(rulesList(page), "count", 1)
            tryCompare(rules, "selectionCount", 0)
            compare(Standin.storedRuleLines(Standin.currentProfileId()), ["DOMAIN,b.example,DIRECT"])
        }

        function test_rulesMoveByKeyboardAndStayInPlace() {
            const a = "DOMAIN,a.example,DIRECT", b = "DOMAIN,b.example,DIRECT", c = "DOMAIN,c.example,DIRECT"
            Standin.storeRules(Standin.currentProfileId(), [a, b, c])
            const page = open(Standin.currentProfileId())
            settle(page, [a, b, c])
            rulesList(page).itemAtIndex(2).forceActiveFocus()
            keyClick(Qt.Key_Up, Qt.AltModifier)
            settle(page, [a, c, b])
            // A plain arrow moves nothing.
            keyClick(Qt.Key_Down)
            wait(200)
            settle(page, [a, c, b])
        }

        // The moved row keeps the keyboard: a second move goes on from where the first left it.
        function test_aRowMovesTwiceByKeyboard_data() {
            return [{
                    tag: "up",
                    from: 2,
                    key: Qt.Key_Up,
                    lines: ["c", "a", "b"]
                }, {
                    tag: "down",
                    from: 0,
                    key: Qt.Key_Down,
                    lines: ["b", "c", "a"]
                }]
        }
        function test_aRowMovesTwiceByKeyboard(data) {
            const line = name => "DOMAIN," + name + ".example,DIRECT"
            Standin.storeRules(Standin.currentProfileId(), ["a", "b", "c"].map(line))
            const page = open(Standin.currentProfileId())
            settle(page, ["a", "b", "c"].map(line))
            rulesList(page).itemAtIndex(data.from).forceActiveFocus()
            keyClick(data.key, Qt.AltModifier)
            tryVerify(() => rulesList(page).itemAtIndex(1).activeFocus)
            keyClick(data.key, Qt.AltModifier)
            settle(page, data.lines.map(line))
        }

        function test_moveButtonsShowWithTheFocus() {
            Standin.storeRules(Standin.currentProfileId(), ["DOMAIN,a.example,DIRECT", "DOMAIN,b.example,DIRECT"])
            const page = open(Standin.currentProfileId())
            tryCompare(rulesList(page), "count", 2)
            const first = rulesList(page).itemAtIndex(0)
            const down = findChild(first, "moveDown")
            verify(!down.visible)
            first.forceActiveFocus()
            verify(down.visible)
            mouseClick(down)
            settle(page, ["DOMAIN,b.example,DIRECT", "DOMAIN,a.example,DIRECT"])
        }

        function test_dragTheBottomRuleToTheTop() {
            Standin.storeRules(Standin.currentProfileId(),
                               ["DOMAIN,a.example,DIRECT", "DOMAIN,b.example,DIRECT", "DOMAIN,c.example,DIRECT"])
            const page = open(Standin.currentProfileId())
            tryCompare(rulesList(page), "count", 3)
            const list = rulesList(page)
            const last = list.itemAtIndex(2)
            const first = list.itemAtIndex(0)
            mousePress(last, 40, last.height / 2)
            wait(Theme.motion.long1 + 200)
            const top = first.mapToItem(last, 40, 2)
            for (let step = 1; step <= 5; ++step)
                mouseMove(last, 40, last.height / 2 + (top.y - last.height / 2) * step / 5)
            mouseRelease(last, 40, top.y)
            settle(page, ["DOMAIN,c.example,DIRECT", "DOMAIN,a.example,DIRECT", "DOMAIN,b.example,DIRECT"])
        }

        function test_globalRulesPage() {
            const page = open(Standin.currentProfileId())
            tryVerify(() => findChild(page, "controlGlobalRules") !== null)
            mouseClick(findChild(page, "controlGlobalRules"))
            tryVerify(() => stack.currentItem !== page && stack.currentItem.title === "Edit global rules")
            tryCompare(stack, "busy", false)
            const globalPage = stack.currentItem
            switchesTester.model = findChild(globalPage, "globalRulesList").model
            verify(!findChild(globalPage, "globalRulesList").visible)
            compare(findChild(globalPage, "noGlobalRules").label, "No Rule yet")
            Standin.storeRules("", ["DOMAIN,global.example,DIRECT"])
            tryCompare(findChild(globalPage, "globalRulesList"), "count", 1)
            const other = Standin.storeOtherProfile("other")
            tryVerify(() => findChild(globalPage, "globalRulesList").itemAtIndex(0) !== null)
            const row = findChild(globalPage, "globalRulesList").itemAtIndex(0)
            verify(row.enabled)
            mouseClick(row)
            tryCompare(row, "enabled", false)
            globalPage.done(undefined)
            tryCompare(stack, "currentItem", page)
            close(page)
            tryVerify(() => Standin.setupRuleLines(Standin.currentProfileId()).indexOf("DOMAIN,global.example,DIRECT") < 0)
            compare(Standin.setupRuleLines(other).indexOf("DOMAIN,global.example,DIRECT"), 0)
        }

        function test_previewOpensTheEffectiveConfigurationReadOnly() {
            const page = open(Standin.currentProfileId())
            mouseClick(findChild(page, "previewButton"))
            tryVerify(() => stack.currentItem !== page && stack.currentItem.initialText !== undefined, 10000)
            const editor = stack.currentItem
            verify(editor.readOnly)
            verify(editor.initialText.indexOf("proxies") >= 0)
        }

        function test_aProfileThatIsGoneReadsAsStandardAndTakesNoChoice() {
            const page = open("999")
            compare(page.overwrite.overwriteType, "standard")
            page.overwrite.setOverwriteType("script")
            page.overwrite.preview()
            wait(300)
            compare(page.overwrite.overwriteType, "standard")
            compare(Standin.storedOverwriteType("999"), "")
            compare(stack.currentItem, page)
        }

        function test_noPreviewAfterThePageClosed() {
            const page = open(Standin.currentProfileId())
            page.overwrite.preview()
            close(page)
            wait(500)
            verify(stack.currentItem === null || stack.currentItem.initialText === undefined)
        }

    }
}

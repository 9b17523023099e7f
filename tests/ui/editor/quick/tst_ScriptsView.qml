import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo
import NelmoTest

// The scripts page over the stored scripts: picking, the editor it opens, saving with the name checks
// (a refused or cancelled name writes no file), the question before leaving, deleting, and a failing
// write.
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
        id: scriptsPage
        ScriptsView {}
    }
    ModelTester {
        id: scriptsTester
    }

    TestCase {
        name: "ScriptsView"
        when: windowShown

        function openPage(): var {
            const page = host.pushPage(scriptsPage, {}, null)
            scriptsTester.model = page.scripts
            tryCompare(stack, "busy", false)
            return page
        }
        function rowOf(page: var, label: string): var {
            const list = findChild(page, "scriptsList")
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row && row.title === label)
                    return row
            }
            return null
        }
        // The editor the page opened, once its text is in.
        function openedEditor(): var {
            tryVerify(() => stack.currentItem && stack.currentItem.initialText !== undefined)
            const editor = stack.currentItem
            tryCompare(editor.textEdit, "length", editor.initialText.length)
            // A stack view takes no input while a page slides in.
            tryCompare(stack, "busy", false)
            return editor
        }
        function topDialog(): var {
            const route = host.topRoute
            return route && route.dialog ? route.dialog : null
        }
        function replaceText(editor: var, text: string) {
            editor.document.replaceAll(text)
            tryVerify(() => editor.document.modified)
        }
        function init() {
            Standin.deleteScripts()
            Standin.answerMessages(undefined)
        }
        function cleanup() {
            Standin.blockScriptsFolder(false)
            while (host.topRoute !== null) {
                const route = host.topRoute
                if (route.closeWith)
                    route.closeWith(undefined)
                else
                    route.done(undefined)
                tryVerify(() => host.topRoute !== route)
            }
        }

        function test_emptyPageAndANewScriptWithoutAName() {
            const page = openPage()
            tryVerify(() => findChild(page, "addScript") !== null)
            compare(findChild(page, "scriptsList").visible, false)
            mouseClick(findChild(page, "addScript"))
            const editor = openedEditor()
            compare(editor.title, "")
            compare(editor.textEdit.text, "const main = (config) => {\n  return config;\n}")
            replaceText(editor, "const main = (config) => config;")
            mouseClick(findChild(editor, "saveButton"))
            tryVerify(() => topDialog() !== null)
            compare(topDialog().title, "Save")
            compare(topDialog().validator(""), "Name cannot be empty")
            host.topRoute.closeWith(undefined)
            tryCompare(host, "topRoute", editor)
            compare(Standin.scriptLabels(), [])
            compare(Standin.scriptFileCount(), 0)
            compare(stack.currentItem, editor)
        }

        function test_namedScriptIsStoredAndPicked() {
            const page = openPage()
            mouseClick(findChild(page, "addScript"))
            const editor = openedEditor()
            editor.editedTitle = "rename groups"
            mouseClick(findChild(editor, "saveButton"))
            tryCompare(stack, "currentItem", page)
            tryCompare(stack, "busy", false)
            compare(Standin.scriptLabels(), ["rename groups"])
            compare(Standin.scriptFileCount(), 1)
            tryVerify(() => rowOf(page, "rename groups") !== null)
            mouseClick(rowOf(page, "rename groups"))
            verify(page.picked)
            verify(findChild(page, "deleteScript").visible)
            verify(findChild(page, "editScript") !== null)
            page.back()
            verify(!page.picked)
            compare(stack.currentItem, page)
        }

        // The decided order: the name is checked before any file is written.
        function test_refusedRenameLeavesTheFileUnchanged() {
            const first = Standin.storeScript("one", "first()")
            const second = Standin.storeScript("two", "second()")
            const page = openPage()
            tryVerify(() => rowOf(page, "two") !== null)
            mouseClick(rowOf(page, "two"))
            mouseClick(findChild(page, "editScript"))
            const editor = openedEditor()
            compare(editor.textEdit.text, "second()")
            replaceText(editor, "changed()")
            editor.editedTitle = "one"
            const asked = Standin.shownMessages().length
            mouseClick(findChild(editor, "saveButton"))
            tryVerify(() => Standin.shownMessages().length === asked + 1)
            compare(Standin.shownMessages()[asked], "Current Name already exists")
            compare(Standin.fileText(Standin.scriptPath(second)), "second()")
            compare(Standin.fileText(Standin.scriptPath(first)), "first()")
            compare(Standin.scriptLabels(), ["one", "two"])
            compare(stack.currentItem, editor)
            compare(page.scripts.nameError("one", second), "Current Name already exists")
            compare(page.scripts.nameError("two", second), "")
            compare(page.scripts.nameError("ONE", second), "")
        }

        function test_leavingAsksOnlyForAChangedText() {
            const id = Standin.storeScript("kept", "keep()")
            const page = openPage()
            tryVerify(() => rowOf(page, "kept") !== null)
            mouseClick(rowOf(page, "kept"))
            mouseClick(findChild(page, "editScript"))
            let editor = openedEditor()
            editor.editedTitle = "renamed"
            const asked = Standin.shownMessages().length
            editor.leave()
            tryCompare(stack, "currentItem", page)
            tryCompare(stack, "busy", false)
            compare(Standin.shownMessages().length, asked)
            compare(Standin.scriptLabels(), ["kept"])

            mouseClick(findChild(page, "editScript"))
            editor = openedEditor()
            replaceText(editor, "dropped()")
            Standin.answerMessages(false)
            editor.leave()
            tryCompare(stack, "currentItem", page)
            tryCompare(stack, "busy", false)
            compare(Standin.shownMessages()[asked], "Do you want to save the changes?")
            compare(Standin.fileText(Standin.scriptPath(id)), "keep()")

            mouseClick(findChild(page, "editScript"))
            editor = openedEditor()
            replaceText(editor, "saved()")
            Standin.answerMessages(true)
            editor.leave()
            tryCompare(stack, "currentItem", page)
            tryCompare(stack, "busy", false)
            compare(Standin.fileText(Standin.scriptPath(id)), "saved()")
        }

        function test_deleteRemovesTheScriptItsFileAndThePick() {
            const id = Standin.storeScript("gone", "x()")
            const page = openPage()
            tryVerify(() => rowOf(page, "gone") !== null)
            mouseClick(rowOf(page, "gone"))
            Standin.answerMessages(false)
            tryVerify(() => findChild(page, "deleteScript").visible)
            findChild(page, "deleteScript").clicked()
            tryVerify(() => Standin.shownMessages().slice(-1)[0]
                      === "Are you sure you want to delete the current Script?")
            compare(Standin.scriptLabels(), ["gone"])
            Standin.answerMessages(true)
            findChild(page, "deleteScript").clicked()
            tryCompare(page, "picked", false)
            compare(Standin.scriptLabels(), [])
            compare(Standin.scriptFileCount(), 0)
            verify(findChild(page, "addScript") !== null)
        }

        function test_failingWriteStoresNothing() {
            Standin.blockScriptsFolder(true)
            const page = openPage()
            mouseClick(findChild(page, "addScript"))
            const editor = openedEditor()
            editor.editedTitle = "blocked"
            const before = Standin.notices().length
            mouseClick(findChild(editor, "saveButton"))
            tryVerify(() => Standin.notices().length === before + 1)
            compare(Standin.scriptLabels(), [])
            compare(stack.currentItem, editor)
        }
    }
}

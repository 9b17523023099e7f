import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The file editor page on its own: the read-only preview, saving only a changed text or title, the
// title's limit in characters, undo and the imports, and the find bar.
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
        id: editorPage
        EditorPage {}
    }
    TextMetrics {
        id: digit
        text: "0"
    }
    // Reads the clipboard back by pasting it.
    TextEdit {
        id: clipboardReader
        visible: false
    }

    TestCase {
        name: "EditorPage"
        when: windowShown

        property var saved: []

        function open(properties: var): var {
            const page = host.pushPage(editorPage, properties, null)
            tryCompare(page.textEdit, "length", properties.initialText.length)
            // A stack view takes no input while a page slides in.
            tryCompare(stack, "busy", false)
            return page
        }
        function openEditable(text: string): var {
            return open({
                title: "script",
                initialText: text,
                languages: ["javascript"],
                titleEditable: true,
                supportImport: true,
                saveAction: (page, title, body) => saved.push(title + ":" + body)
            })
        }
        function menuKeys(page: var): var {
            return Array.from(findChild(page, "editorMenu").entries).map(entry => entry.label)
        }
        function cleanup() {
            while (host.routes.length > 0)
                host.routes[host.routes.length - 1].done(undefined)
            tryCompare(stack, "depth", 0)
            saved = []
            Standin.answerOpenDialog("")
        }

        function test_readOnlyPreview() {
            const page = open({ title: "Profile", initialText: "mode: rule\nport: 7890\n" })
            verify(page.readOnly)
            verify(!findChild(page, "saveButton").visible)
            verify(!findChild(page, "titleField").enabled)
            compare(menuKeys(page), ["Search", "undo", "redo"])
            mouseClick(page.textEdit, 20, 10)
            verify(!page.textEdit.activeFocus)
            page.textEdit.select(0, 4)
            const toolbar = findChild(page, "selectionToolbar")
            toolbar.showAt(Qt.point(10, 10))
            compare(toolbar.entries.map(entry => entry.key), ["copy", "selectAll"])
            page.textEdit.selectAll()
            compare(toolbar.entries.map(entry => entry.key), ["copy"])
        }

        function test_saveFollowsTheTextAndTheTitle() {
            const page = openEditable("abc")
            const save = findChild(page, "saveButton")
            verify(save.visible)
            verify(!save.enabled)
            verify(!page.textEdit.canUndo)
            compare(findChild(page, "editorMenu").entries[1].action, null)
            page.textEdit.forceActiveFocus()
            page.textEdit.cursorPosition = 3
            keyClick(Qt.Key_X)
            tryVerify(() => save.enabled)
            keyClick(Qt.Key_Backspace)
            tryVerify(() => !save.enabled)
            const title = findChild(page, "titleField")
            title.forceActiveFocus()
            keyClick(Qt.Key_S)
            verify(save.enabled)
            mouseClick(save)
            compare(saved, ["scripts:abc"])
            compare(stack.currentItem, page)
        }

        // Twenty characters however many UTF-16 units they take; the twenty-first is refused.
        function test_titleTakesTwentyCharacters() {
            const page = openEditable("")
            const title = findChild(page, "titleField")
            title.text = ""
            title.forceActiveFocus()
            title.insert(0, "😀".repeat(20))
            compare(page.editedTitle, "😀".repeat(20))
            keyClick(Qt.Key_A)
            compare(page.editedTitle, "😀".repeat(20))
            title.text = ""
            for (let i = 0; i < 25; ++i)
                keyClick(Qt.Key_B)
            compare(page.editedTitle, "b".repeat(20))
        }

        function test_importsReplaceTheTextAsOneUndoStep() {
            const page = openEditable("before")
            Standin.answerOpenDialog(Standin.writeHomeFile("import.js", "636f6e737420783d31")) // const x=1
            page.document.importFile()
            tryCompare(page.textEdit, "text", "const x=1")
            verify(page.document.modified)
            page.textEdit.undo()
            compare(page.textEdit.text, "before")
        }

        function test_invalidImportsLeaveTheTextAndSaySo() {
            const page = openEditable("kept")
            const before = Standin.notices().length
            Standin.answerOpenDialog(Standin.writeHomeFile("latin1.js", "63c328ff"))
            page.document.importFile()
            tryVerify(() => Standin.notices().length === before + 1)
            compare(Standin.notices()[before], "The file is not UTF-8 text, nothing was imported")
            page.document.importUrl("http://127.0.0.1:1/profile.yaml")
            tryVerify(() => Standin.notices().length === before + 2, 10000)
            verify(Standin.notices()[before + 1] !== "")
            compare(page.textEdit.text, "kept")
            verify(!page.textEdit.canUndo)
            compare(page.document.urlError(""), "Value cannot be empty")
            compare(page.document.urlError("example.org"), "Value must be a url")
            compare(page.document.urlError("https://example.org/a.js"), "")
        }

        function test_findCountsWrapsAndSurvivesABadPattern() {
            const page = openEditable("alpha beta\nBeta gamma\nalphabet")
            const panel = findChild(page, "findPanel")
            const area = findChild(page, "codeArea")
            compare(panel.height, 0)
            compare(area.y, 0)
            page.openSearch()
            compare(panel.height, 60)
            compare(area.y, 60)
            const find = page.find
            find.pattern = "delta"
            tryCompare(find, "searching", false)
            compare(find.counterText, "none")
            verify(!findChild(page, "findNext").enabled)
            find.pattern = "gamma"
            tryCompare(find, "counterText", "1/1")
            tryCompare(page.textEdit, "selectedText", "gamma")
            find.pattern = "beta"
            tryCompare(find, "count", 2)
            find.caseSensitive = true
            tryCompare(find, "count", 1)
            find.caseSensitive = false
            find.wholeWord = true
            tryCompare(find, "count", 2)
            find.pattern = "alpha"
            tryCompare(find, "count", 1)
            find.wholeWord = false
            tryCompare(find, "counterText", "1/2")
            find.next()
            compare(find.counterText, "2/2")
            find.next()
            compare(find.counterText, "1/2")
            find.previous()
            compare(find.counterText, "2/2")
            find.regularExpression = true
            find.pattern = "(al"
            tryCompare(find, "searching", false)
            verify(!find.patternValid)
            compare(find.counterText, "none")
            find.pattern = "al\\w+"
            tryCompare(find, "count", 2)
            mouseClick(findChild(page, "findClose"))
            compare(panel.height, 0)
            compare(area.y, 0)
        }

        // A text of many lines reads back as it was opened, after typing across the places where the
        // document keeps its lines together and after an import, and find sees each of its lines.
        // The editor stays open while the language changes: the counter's "none" reads in the new one.
        function test_theCounterFollowsTheLanguage() {
            const page = openEditable("alpha")
            page.openSearch()
            page.find.pattern = "delta"
            tryCompare(page.find, "searching", false)
            const counter = findChild(page, "findCounter")
            compare(counter.text, "none")
            Localization.load("ru")
            const russian = counter.text
            Localization.load("en")
            compare(russian, "нет")
        }

        function test_manyLinesReadBackAndAreFoundLineByLine() {
            const lines = Array.from({ length: 200 }, (_, i) => "line " + (i + 1) + ": value")
            const text = lines.join("\n")
            const page = openEditable(text)
            compare(page.textEdit.text, text)
            compare(page.document.text(), text)
            const breakAfter64 = text.indexOf("line 65:") - 1
            page.textEdit.remove(breakAfter64, breakAfter64 + 1)
            page.textEdit.insert(breakAfter64, "!\n")
            page.textEdit.insert(5, "\n")
            const edited = text.slice(0, 5) + "\n" + text.slice(5, breakAfter64) + "!" + text.slice(breakAfter64)
            compare(page.document.text(), edited)
            page.openSearch()
            page.find.regularExpression = true
            page.find.pattern = "^line 6\\d:"
            tryCompare(page.find, "count", 10)
            page.document.replaceAll(text + "\n")
            compare(page.textEdit.text, text + "\n")
            page.textEdit.undo()
            compare(page.document.text(), edited)
        }

        // A screen reader is told the caret's line, not the whole document, whichever packed block holds it.
        function test_aScreenReaderReadsTheCaretsLine() {
            const lines = Array.from({ length: 100 }, (_, i) => "line " + (i + 1) + ": value")
            const page = openEditable(lines.join("\n"))
            page.textEdit.cursorPosition = lines.join("\n").indexOf("line 40:") + 3
            const read = AccessibleProbe.read(page.textEdit)
            compare(read.role, "EditableText")
            compare(read.value, "line 40: value")
            page.textEdit.cursorPosition = 0
            compare(AccessibleProbe.read(page.textEdit).value, "line 1: value")
        }

        function test_theLineNumbersFitTheLastLine() {
            const gutterWidth = lineCount => {
                const page = openEditable(Array.from({ length: lineCount }, (_, i) => "a: " + i).join("\n"))
                const width = findChild(page, "codeGutter").implicitWidth
                cleanup()
                return width
            }
            digit.font = findChild(openEditable("a"), "codeGutter").font
            cleanup()
            // 1,000 lines stand in fewer blocks than 100: the width follows the lines.
            fuzzyCompare(gutterWidth(1000) - gutterWidth(10), 2 * digit.advanceWidth, 0.01)
        }

        // How many pixels of `box` (in the text area's coordinates, cut to the window) differ from
        // `background` by more than `difference` (the sum over red, green and blue, from 0 to 3).
        function pixelsOff(edit: var, box: rect, background: color, difference: real): int {
            const image = grabImage(window)
            const corner = window.mapFromItem(edit, box.x, box.y)
            let count = 0
            for (let x = Math.max(0, Math.ceil(corner.x)); x < Math.min(window.width, corner.x + box.width); ++x) {
                for (let y = Math.max(0, Math.ceil(corner.y)); y < Math.min(window.height, corner.y + box.height);
                     ++y) {
                    const pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - background.r) + Math.abs(pixel.g - background.g)
                            + Math.abs(pixel.b - background.b) > difference)
                        ++count
                }
            }
            return count
        }
        function inkIn(edit: var, box: rect, background: color): int {
            return pixelsOff(edit, box, background, 0.3)
        }

        // The text area draws no text itself: the layer over its visible part draws the lines where the
        // text area keeps them, follows the scroll, and draws the selection.
        function test_theLayerDrawsTheVisibleLinesAndTheSelection() {
            const lines = Array.from({ length: 300 }, (_, i) => "        key" + i + ": value")
            const page = open({ title: "profile", initialText: lines.join("\n") })
            const edit = page.textEdit
            const area = findChild(page, "codeArea")
            const lineStart = lines.slice(0, 200).join("\n").length + 1
            const word = edit.positionToRectangle(lineStart + 8)
            area.flickable.contentY = word.y - 100
            const wordBox = Qt.rect(word.x, word.y, edit.positionToRectangle(lineStart + 14).x - word.x,
                                    word.height)
            const background = page.document.background
            tryVerify(() => inkIn(edit, wordBox, background) > 10, 3000, "key200 is drawn after the scroll")
            const spaces = Qt.rect(word.x - 40, word.y + 2, 20, word.height - 4)
            compare(pixelsOff(edit, spaces, background, 0.02), 0)
            edit.select(lineStart, lineStart + 8)
            tryVerify(() => pixelsOff(edit, spaces, background, 0.02) === spaces.width * spaces.height, 3000,
                      "the selected spaces are tinted")
            verify(inkIn(edit, wordBox, background) > 10)
            // The line above keeps its break untinted: the selection starts after it.
            const above = edit.positionToRectangle(lineStart - 1)
            compare(pixelsOff(edit, Qt.rect(above.x + 2, above.y + 2, 6, above.height - 4), background, 0.02), 0)
        }

        // Lines too long to shape in one frame are drawn over the next frames, none left out.
        function test_longLinesInViewAreAllDrawn() {
            const items = Array.from({ length: 300 }, (_, i) => "\"🇯🇵 日本 JP-" + i + "\"").join(", ")
            const lines = Array.from({ length: 80 }, () => "proxies: [" + items + "]")
            const page = open({ title: "profile", initialText: lines.join("\n") })
            const edit = page.textEdit
            const layer = findChild(page, "codeTextLayer")
            const lineHeight = edit.positionToRectangle(lines[0].length + 1).y - edit.positionToRectangle(0).y
            // Every line whose top is in view, the last one cut.
            const inView = Math.floor((layer.height - edit.topPadding) / lineHeight) + 1
            tryVerify(() => layer.drawnLineCount === inView, 5000)
            // The last line wholly in view.
            const last = edit.positionToRectangle((lines[0].length + 1) * (inView - 2))
            const proxies = Qt.rect(last.x, last.y, edit.positionToRectangle(7).x - last.x, last.height)
            verify(inkIn(edit, proxies, page.document.background) > 10)
        }

        // Emoji the text's font lacks are drawn over the places the text keeps for them, for the lines in
        // view only.
        function test_emojiAreDrawnWhereTheTextKeepsTheirPlace() {
            const lines = ["name: \"🇯🇵 Tokyo\""].concat(Array.from({ length: 200 }, (_, i) => "port: " + i))
            const page = open({ title: "profile", initialText: lines.join("\n") })
            const layer = findChild(page, "codeTextLayer")
            tryCompare(layer, "shownCount", 1)
            const edit = page.textEdit
            const start = edit.positionToRectangle(7)
            const end = edit.positionToRectangle(11)
            const area = findChild(page, "codeArea")
            const centre = window.mapFromItem(edit, (start.x + end.x) / 2, start.y + start.height / 2)
            // The middle of the flag of Japan is red, once drawn: the grab draws the scene as it stands.
            const red = pixel => pixel.r > 0.6 && pixel.g < 0.4 && pixel.b < 0.4
            tryVerify(() => red(grabImage(window).pixel(Math.round(centre.x), Math.round(centre.y))), 5000,
                      "the flag drawn red")
            area.flickable.contentY = 2000
            tryCompare(layer, "shownCount", 0)
        }

        // The search field follows what is typed and what an assistive technology sets as its value,
        // and Return in it moves to the next match, which the counter and the selection then keep (an
        // emoji before the match once made the selection start the search over).
        function test_returnInTheSearchFieldMovesToTheNextMatch() {
            const page = open({ title: "profile", initialText: "🇯🇵 alpha beta\nbeta alpha\nalpha" })
            page.openSearch()
            const input = findChild(page, "findInput")
            tryCompare(input, "activeFocus", true)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_L)
            tryCompare(page.find, "counterText", "1/3")
            input.text = "alpha"
            tryCompare(page.find, "pattern", "alpha")
            tryCompare(page.find, "counterText", "1/3")
            keyClick(Qt.Key_Return)
            compare(page.find.counterText, "2/3")
            tryCompare(page.textEdit, "selectionStart", 21)
            // Well past the pause after which a change of the text searches again.
            wait(600)
            compare(page.find.counterText, "2/3")
            verify(input.activeFocus)
            keyClick(Qt.Key_Return)
            compare(page.find.counterText, "3/3")
        }

        // The search run again after an edit counts anew and leaves the caret where the user types.
        function test_typingWithTheBarOpenKeepsTheCaret() {
            const page = openEditable("alpha beta\nalpha gamma")
            page.openSearch()
            page.find.pattern = "alpha"
            tryCompare(page.find, "counterText", "1/2")
            page.textEdit.deselect()
            page.textEdit.cursorPosition = page.textEdit.length
            page.textEdit.insert(page.textEdit.length, " alpha")
            tryCompare(page.find, "count", 3)
            compare(page.textEdit.selectedText, "")
            compare(page.textEdit.cursorPosition, page.textEdit.length)
        }

        // A right click on a selection shows the toolbar, each entry drawn beside the last; a click
        // where "Copy" is drawn copies the selection; the keyboard reaches every entry.
        function toolbarOnASelection(): var {
            const page = open({ title: "Profile", initialText: "alpha beta\n" })
            page.textEdit.select(0, 5)
            const at = page.textEdit.positionToRectangle(2)
            mouseClick(page.textEdit, at.x, at.y + at.height / 2, Qt.RightButton)
            const toolbar = findChild(page, "selectionToolbar")
            tryCompare(toolbar, "opened", true)
            return { page: page, toolbar: toolbar }
        }
        function test_theToolbarCopiesWhereItIsDrawn() {
            const shown = toolbarOnASelection()
            const page = shown.page
            const toolbar = shown.toolbar
            const copy = findChild(toolbar.contentItem, "toolbar_copy")
            const selectAll = findChild(toolbar.contentItem, "toolbar_selectAll")
            verify(copy.width >= 10 && copy.height >= 10)
            verify(selectAll.x >= copy.x + copy.width)
            compare(toolbar.width, toolbar.contentItem.implicitWidth + toolbar.leftPadding + toolbar.rightPadding)
            // It leaves the selected line in view: the first line has no room above, so it shows below.
            const line = page.textEdit.positionToRectangle(2)
            const lineTop = page.textEdit.mapToItem(window, line.x, line.y).y
            verify(toolbar.background.mapToItem(window, 0, 0).y >= lineTop + line.height)
            const centre = copy.mapToItem(window, copy.width / 2, copy.height / 2)
            mouseClick(window, centre.x, centre.y)
            tryCompare(toolbar, "visible", false)
            clipboardReader.text = ""
            clipboardReader.paste()
            compare(clipboardReader.text, "alpha")
        }
        function test_theKeyboardReachesTheToolbar() {
            const shown = toolbarOnASelection()
            const toolbar = shown.toolbar
            const copy = findChild(toolbar.contentItem, "toolbar_copy")
            const selectAll = findChild(toolbar.contentItem, "toolbar_selectAll")
            tryVerify(() => copy.activeFocus)
            compare(copy.Accessible.name, qsTrId("copy"))
            keyClick(Qt.Key_Right)
            verify(selectAll.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(copy.activeFocus)
            keyClick(Qt.Key_Backtab)
            verify(selectAll.activeFocus)
            keyClick(Qt.Key_Space)
            tryCompare(toolbar, "visible", false)
            compare(shown.page.textEdit.selectionStart, 0)
            compare(shown.page.textEdit.selectionEnd, shown.page.textEdit.length)
        }
    }
}

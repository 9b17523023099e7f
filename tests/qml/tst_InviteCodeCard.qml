import QtQuick
import QtTest
import Nelmo

// The invite code card: without a code it says so, offers "Generate invite code" and both copy buttons
// are disabled; with one, "Copy invite code" copies it, and "Copy invite link" is enabled only with a
// share link.
TestCase {
    id: testCase
    name: "InviteCodeCard"
    when: windowShown
    visible: true
    width: 640
    height: 400

    Component {
        id: cardComponent

        InviteCodeCard {
            width: 600
            code: ""
            shareLink: ""
        }
    }
    TextEdit {
        id: pasted
    }

    function initTestCase() {
        Localization.load("en")
    }
    function findButton(item, text) {
        if (item.text === text && item.visible && item.clicked !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findButton(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function test_buttons_data() {
        return [
            { tag: "no code", code: "", link: "", generate: true, copyCode: false, copyLink: false },
            { tag: "a code, no link address", code: "NELMODEMO", link: "", generate: false, copyCode: true, copyLink: false },
            { tag: "a code and its link", code: "NELMODEMO", link: "https://example.com/r?code=NELMODEMO",
              generate: false, copyCode: true, copyLink: true }
        ]
    }
    function test_buttons(data) {
        const card = createTemporaryObject(cardComponent, testCase, { code: data.code, shareLink: data.link })
        compare(findButton(card, "Generate invite code") !== null, data.generate)
        compare(findButton(card, "Copy invite code").enabled, data.copyCode)
        compare(findButton(card, "Copy invite link").enabled, data.copyLink)
    }

    function test_copyTheCode() {
        const card = createTemporaryObject(cardComponent, testCase, { code: "NELMODEMO" })
        const button = findButton(card, "Copy invite code")
        mouseClick(button)
        pasted.text = ""
        pasted.paste()
        compare(pasted.text, "NELMODEMO")
        compare(AppToast.message, "Copied to clipboard")
        AppToast.hide()
        AppToast.exitFinished()
    }

    function test_generateAsks() {
        const card = createTemporaryObject(cardComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: card })
        mouseClick(findButton(card, "Generate invite code"))
        compare(spy.count, 1)
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "generate"
        }
    }
}

import QtQuick
import QtQuick.Controls
import Nelmo

// Keeps its page from closing by itself: a back request (`requestPop`, made by Escape, Alt+Left, the back
// key and the mouse's back button, see BackKeys) asks `popHandler`, and the page leaves its stack only
// when the answer is yes (a handler may also close the page itself and answer no). The answer may be a
// boolean or a promise of one. Its children fill it as the page's content.
Item {
    id: root

    // Takes nothing and answers whether the page may be left.
    property var popHandler: function () {
        return true
    }
    // Whether the back keys are this page's back request: on a page pushed over another.
    property bool takesBackKey: root.StackView.view !== null && root.StackView.index > 0

    function requestPop() {
        const settle = allowed => {
            const stack = root.StackView.view
            if (allowed && stack && root.visible)
                stack.pop()
        }
        const answer = root.popHandler()
        if (answer && typeof answer.then === "function")
            answer.then(settle)
        else
            settle(answer)
    }

    BackKeys.enabled: root.takesBackKey
    BackKeys.onBack: root.requestPop()
    // A pushed page takes the keyboard from the page it covers, which hides.
    StackView.onActivated: {
        if (root.StackView.index > 0)
            root.forceActiveFocus()
    }
}

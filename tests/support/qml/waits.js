.pragma library

// Conditions Quick Tests wait for with tryVerify, in place of a frame that may never come: a scene that
// does not change draws none.

// Whether no item of the tree under `item` waits for its layout. `isPolishScheduled` is the test case's
// own, out of a library's reach.
function laidOut(item, isPolishScheduled) {
    if (isPolishScheduled(item))
        return false
    for (let index = 0; index < item.children.length; ++index) {
        if (!laidOut(item.children[index], isPolishScheduled))
            return false
    }
    return true
}

// Asks the window for a frame; the function returned says whether it has been drawn since.
function frameDrawn(window) {
    let drawn = false
    const once = () => {
        window.frameSwapped.disconnect(once)
        drawn = true
    }
    window.frameSwapped.connect(once)
    window.update()
    return () => drawn
}

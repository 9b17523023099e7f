import QtQuick
import Nelmo

// Shows one child made from `delegate` for the current `value` and, when the value changes, makes a new
// child and moves from the old one to it over `duration`: the leaving child and the entering one
// (on top) are stacked and aligned by `alignment`, each shown by its look at the switch's progress.
// The boxes of the kit's swap motions are built on it.
Item {
    id: root

    // Made with the value as its required property `value`.
    required property Component delegate
    property var value
    property int duration: Theme.motion.medium2
    property int alignment: Qt.AlignCenter
    // How a child looks at a progress from 0 to 1 of its entrance or of its exit.
    property var enteringLook: function (item, progress) {}
    property var leavingLook: function (item, progress) {}

    property Item current: null
    property Item leaving: null
    property real progress: 1
    readonly property bool switching: switchAnimation.running

    function place(item: Item) {
        if (root.alignment & Qt.AlignHCenter)
            item.x = Qt.binding(() => (root.width - item.width) / 2)
        else if (root.alignment & Qt.AlignRight)
            item.x = Qt.binding(() => root.width - item.width)
        if (root.alignment & Qt.AlignVCenter)
            item.y = Qt.binding(() => (root.height - item.height) / 2)
        else if (root.alignment & Qt.AlignBottom)
            item.y = Qt.binding(() => root.height - item.height)
    }

    function make(value: var): Item {
        const item = root.delegate.createObject(root, { value: value })
        root.place(item)
        return item
    }

    function switchTo(value: var) {
        switchAnimation.stop()
        if (root.leaving)
            root.leaving.destroy()
        root.leaving = root.current
        root.current = root.make(value)
        root.current.z = 1
        if (root.leaving)
            root.leaving.z = 0
        root.progress = 0
        switchAnimation.start()
    }

    implicitWidth: root.current ? root.current.implicitWidth : 0
    implicitHeight: root.current ? root.current.implicitHeight : 0

    onValueChanged: {
        if (root.current && root.current.value !== root.value)
            root.switchTo(root.value)
    }
    onProgressChanged: {
        if (root.current)
            root.enteringLook(root.current, root.progress)
        if (root.leaving)
            root.leavingLook(root.leaving, root.progress)
    }
    Component.onCompleted: root.current = root.make(root.value)

    NumberAnimation {
        id: switchAnimation
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.duration
        onFinished: {
            root.leaving.destroy()
            root.leaving = null
        }
    }
}

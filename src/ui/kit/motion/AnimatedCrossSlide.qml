import QtQuick
import Nelmo

// Switches between two children by sliding one out and the other in: the second comes in from the
// right (ease-out) as the first leaves to the left (linear). Both children stay alive. The box takes
// the current child's height, animated over the same duration, and clips what leaves it.
Item {
    id: root

    enum Shown {
        ShowFirst,
        ShowSecond
    }

    required property Component first
    required property Component second
    property int shown: AnimatedCrossSlide.ShowFirst
    property int duration: Theme.motion.medium2

    // 0 shows the first child, 1 the second; moves from wherever it is.
    property real value: 0
    // Forward (towards the second child) while running or when done.
    property bool towardsSecond: false
    readonly property real secondShare: Curves.valueAt(Curves.easeOut, root.value)
    readonly property Item currentItem: root.towardsSecond ? secondLoader.item : firstLoader.item

    implicitWidth: root.currentItem ? root.currentItem.implicitWidth : 0
    implicitHeight: root.currentItem ? root.currentItem.implicitHeight : 0
    clip: true

    Behavior on implicitHeight {
        enabled: root.duration > 0
        NumberAnimation {
            duration: root.duration
        }
    }

    // Ends a slide under way where it was going: a view coming back shows no motion.
    function finish() {
        slide.complete()
    }

    // Made showing the second child: shown at once, without motion.
    Component.onCompleted: {
        root.towardsSecond = root.shown === AnimatedCrossSlide.ShowSecond
        root.value = root.towardsSecond ? 1 : 0
    }
    onShownChanged: {
        root.towardsSecond = root.shown === AnimatedCrossSlide.ShowSecond
        const target = root.towardsSecond ? 1 : 0
        slide.stop()
        slide.to = target
        slide.duration = root.duration * Math.abs(target - root.value)
        slide.start()
    }

    NumberAnimation {
        id: slide
        target: root
        property: "value"
    }

    Loader {
        id: firstLoader
        width: root.width
        sourceComponent: root.first
        opacity: 1 - root.value
        x: -root.value * root.width
        z: root.towardsSecond ? 0 : 1
        visible: opacity > 0
        enabled: !root.towardsSecond
    }
    Loader {
        id: secondLoader
        width: root.width
        sourceComponent: root.second
        opacity: root.secondShare
        x: (1 - root.secondShare) * root.width
        z: root.towardsSecond ? 1 : 0
        visible: opacity > 0
        enabled: root.towardsSecond
    }
}

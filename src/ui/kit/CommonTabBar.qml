pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// A segmented control: equal segments side by side with a rounded thumb behind the one holding `value`.
// A tap on another segment, or pressing the thumb and dragging it to another, reports the key through
// `chosen`; the thumb only moves to stay when the owner passes the new value back, springing there. A
// press on another segment fades its label; the held thumb shrinks to 95 %.
Item {
    id: root

    property var keys: []
    // The label of a key.
    property var labelOf: key => String(key)
    property var disabledKeys: []
    property var value
    property color thumbColor: Theme.scheme.surface
    property real horizontalPadding: 0
    property real verticalPadding: 0

    readonly property int segmentCount: root.keys.length
    readonly property size row: KitGeometry.segmentedRow(labelSizes.sizes,
                                                         root.width - 2 * root.horizontalPadding,
                                                         root.width - 2 * root.horizontalPadding)
    readonly property real labelSize: 13
    readonly property color disabledColor: Theme.palette.disabledSegment
    readonly property color thumbOutlineColor: Theme.withAlpha(Theme.palette.black, 10)
    readonly property real thumbRadius: Theme.radius.small
    readonly property real clipRadius: 9
    readonly property real fadedOpacity: 0.2
    readonly property int fadeDuration: 470
    readonly property int springDuration: 412

    signal chosen(var key)

    // The thumb slides from `slideStart` to the segment `slideIndex` as `slideElapsed` runs on.
    property bool hasThumb: false
    property int slideIndex: -1
    property rect slideStart: Qt.rect(0, 0, 0, 0)
    property real slideElapsed: root.springDuration
    readonly property rect thumbRect: root.lerpRect(root.slideStart,
                                                    KitGeometry.thumbTarget(Math.max(0, root.slideIndex),
                                                                            root.row.width, root.row.height),
                                                    KitGeometry.springProgress(root.slideElapsed))
    // The held thumb's scale springs from `scaleFrom` to `scaleTo`.
    property real scaleFrom: 1
    property real scaleTo: 1
    property real scaleElapsed: root.springDuration
    readonly property real thumbScale: root.scaleFrom
                                       + (root.scaleTo - root.scaleFrom) * KitGeometry.springProgress(root.scaleElapsed)

    function keyIndex(key: var): int {
        return root.keys.indexOf(key)
    }
    function segmentAt(x: real): int {
        return KitGeometry.closestSegmentIndex(x - root.horizontalPadding, root.segmentCount, root.row.width)
    }
    function lerpRect(from: rect, to: rect, t: real): rect {
        return Qt.rect(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                       from.width + (to.width - from.width) * t, from.height + (to.height - from.height) * t)
    }
    // A new highlight: the thumb slides there from where it stands, or shows there at once when there
    // was none.
    function startSlide() {
        const index = gestures.highlightedIndex
        if (index < 0) {
            root.hasThumb = false
            return
        }
        root.slideStart = root.hasThumb
                ? KitGeometry.moveThumbRectInBound(root.thumbRect, root.row.width, root.row.height,
                                                   root.segmentCount)
                : KitGeometry.thumbTarget(index, root.row.width, root.row.height)
        root.slideIndex = index
        root.hasThumb = true
        slide.restart()
    }
    function chooseBeside(step: int) {
        for (let index = root.keyIndex(root.value) + step; index >= 0 && index < root.segmentCount; index += step) {
            if (root.disabledKeys.indexOf(root.keys[index]) < 0) {
                root.chosen(root.keys[index])
                return
            }
        }
    }
    function scaleThumb(expanding: bool) {
        root.scaleFrom = root.thumbScale
        root.scaleTo = expanding ? 1 : 0.95
        scaling.restart()
    }

    implicitWidth: KitGeometry.segmentedRow(labelSizes.sizes, 0, Infinity).width * root.segmentCount
                   + Math.max(0, root.segmentCount - 1) + 2 * root.horizontalPadding
    implicitHeight: root.row.height + 2 * root.verticalPadding

    Accessible.role: Accessible.PageTabList
    // One Tab stop; the arrows choose the enabled segment before or after the current one.
    activeFocusOnTab: true
    Keys.onLeftPressed: root.chooseBeside(-1)
    Keys.onRightPressed: root.chooseBeside(1)

    SegmentedGestures {
        id: gestures

        currentIndex: root.keyIndex(root.value)
        disabledIndices: root.disabledKeys.map(key => root.keyIndex(key))
        onChosen: index => root.chosen(root.keys[index])
        onThumbScaleRequested: expanding => root.scaleThumb(expanding)
        onHighlightedIndexChanged: root.startSlide()
        Component.onCompleted: root.startSlide()
    }

    NumberAnimation {
        id: slide

        target: root
        property: "slideElapsed"
        from: 0
        to: root.springDuration
        duration: root.springDuration
    }
    NumberAnimation {
        id: scaling

        target: root
        property: "scaleElapsed"
        from: 0
        to: root.springDuration
        duration: root.springDuration
    }
    // The labels at their bold weight, measured for the segments' width.
    Item {
        id: labelSizes

        readonly property var sizes: {
            const result = []
            for (let index = 0; index < measures.count; ++index) {
                const label = measures.itemAt(index)
                result.push(Qt.size(label ? label.implicitWidth : 0, label ? label.implicitHeight : 0))
            }
            return result
        }

        visible: false

        Repeater {
            id: measures

            model: root.keys

            Text {
                required property var modelData

                text: root.labelOf(modelData)
                font.family: Theme.textTheme.bodyMedium.font.family
                font.pixelSize: root.labelSize * Theme.textScale
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        id: track

        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.row.height
        // The software renderer draws no shader effect: the mask would hide what it shapes.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: track.width
                height: track.height
                radius: root.clipRadius
            }
        }

        Item {
            id: thumb

            readonly property rect drawn: KitGeometry.scaledThumb(root.thumbRect, root.thumbScale,
                                                                  gestures.highlightedIndex, root.segmentCount)

            visible: root.hasThumb && gestures.highlightedIndex >= 0
            x: thumb.drawn.x
            y: thumb.drawn.y
            width: thumb.drawn.width
            height: thumb.drawn.height

            Rectangle {
                anchors.fill: parent
                anchors.margins: -0.5
                radius: root.thumbRadius + 0.5
                color: root.thumbOutlineColor
            }
            Rectangle {
                anchors.fill: parent
                radius: root.thumbRadius
                color: root.thumbColor
            }
        }

        Repeater {
            model: root.keys

            Item {
                id: segment

                required property var modelData
                required property int index

                readonly property bool pressed: gestures.pressedIndex === segment.index
                readonly property bool highlighted: gestures.highlightedIndex === segment.index
                readonly property bool enabledSegment: root.disabledKeys.indexOf(segment.modelData) < 0
                readonly property bool fadedOut: segment.pressed && !segment.highlighted && segment.enabledSegment
                readonly property bool scaledDown: segment.pressed && segment.highlighted && gestures.thumbDragging
                                                   && segment.enabledSegment
                property real scaleFrom: 1
                property real scaleTo: 1
                property real scaleElapsed: root.springDuration

                x: KitGeometry.thumbTarget(segment.index, root.row.width, root.row.height).x + 1
                width: root.row.width
                height: root.row.height

                Accessible.role: Accessible.PageTab
                Accessible.name: label.text
                Accessible.selected: segment.index === gestures.currentIndex
                Accessible.onPressAction: {
                    if (segment.enabledSegment) {
                        root.chosen(segment.modelData)
                    }
                }

                onScaledDownChanged: {
                    segment.scaleFrom = label.scale
                    segment.scaleTo = segment.scaledDown ? 0.95 : 1
                    labelScaling.restart()
                }

                NumberAnimation {
                    id: labelScaling

                    target: segment
                    property: "scaleElapsed"
                    from: 0
                    to: root.springDuration
                    duration: root.springDuration
                }

                Text {
                    id: label

                    anchors.verticalCenter: parent.verticalCenter
                    anchors.horizontalCenter: parent.horizontalCenter
                    // A segment cut narrower than its label shows as much as fits.
                    width: Math.min(implicitWidth, segment.width)
                    elide: Text.ElideRight
                    text: root.labelOf(segment.modelData)
                    font.family: Theme.textTheme.bodyMedium.font.family
                    font.pixelSize: root.labelSize * Theme.textScale
                    font.weight: segment.highlighted ? Font.DemiBold : Font.Medium
                    color: segment.enabledSegment ? Theme.scheme.onSurface : root.disabledColor
                    opacity: segment.fadedOut ? root.fadedOpacity : 1
                    transformOrigin: segment.index === 0 ? Item.Left
                                   : segment.index === root.segmentCount - 1 ? Item.Right : Item.Center
                    scale: segment.scaleFrom + (segment.scaleTo - segment.scaleFrom)
                           * KitGeometry.springProgress(segment.scaleElapsed)
                    Accessible.ignored: true

                    Behavior on opacity {
                        NumberAnimation {
                            duration: root.fadeDuration
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: Curves.ease
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        id: pointer

        property real pressX: 0

        anchors.fill: parent
        preventStealing: true
        pressAndHoldInterval: 500
        onPressed: mouse => {
            pointer.pressX = mouse.x
            gestures.press(root.segmentAt(mouse.x))
        }
        onPositionChanged: mouse => gestures.move(root.segmentAt(mouse.x), mouse.x - pointer.pressX,
                                                  KitGeometry.draggedTooFar(Qt.point(mouse.x, mouse.y),
                                                                            Qt.size(root.width, root.height)))
        onPressAndHold: gestures.hold()
        onReleased: mouse => gestures.release(root.segmentAt(mouse.x))
        onCanceled: gestures.abandon()
    }
}

import QtQuick
import Nelmo

// The home's large title: one line scaled down to fit, or two wrapped lines on a narrow non-CJK view.
// It never gets smaller than the description under it: where one line would have to, it wraps instead.
// A new title fades in while sliding up.
Item {
    id: root

    required property int status
    required property bool mobile
    required property bool cjk

    readonly property real size: root.cjk ? 50 : 56
    readonly property real spacing: root.cjk ? -0.5 : -0.2
    readonly property real wrappedSize: 32
    readonly property int narrowLines: 3
    // The description's size, the least the title takes.
    readonly property real floorSize: (root.cjk ? 16 : 18) * Theme.textScale
    // The share of the width a fitted line takes: a little room kept for rounding.
    readonly property real fitShare: 0.98
    // The size at which the title fills its width on one line.
    readonly property real fittedSize: natural.width > 0
                                       ? root.size * Theme.textScale * root.width * root.fitShare / natural.width
                                       : root.size * Theme.textScale
    readonly property bool tooNarrow: root.fittedSize < root.floorSize
    // A wrapped title keeps its longest word whole where the floor lets it: a long word (Russian has
    // them) would otherwise break in the middle.
    readonly property string longestWord: root.text.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
    readonly property real wordFitSize: wordMetrics.width > 0
                                        ? root.size * Theme.textScale * root.width * root.fitShare / wordMetrics.width
                                        : root.size * Theme.textScale
    readonly property bool wraps: (root.mobile && !root.cjk) || root.tooNarrow
    // Wrapped for want of width: as large as two lines would let it be, held between the floor and the
    // wrapped size.
    readonly property real shownSize: root.mobile && !root.cjk ? root.wrappedSize * Theme.textScale
        : root.tooNarrow ? Math.max(root.floorSize, Math.min(root.wrappedSize * Theme.textScale, 2 * root.fittedSize,
                                                             root.wordFitSize))
        : Math.min(root.size * Theme.textScale, root.fittedSize)
    readonly property int enterDuration: Theme.motion.medium2
    readonly property string text: root.status === HomeViewModel.Connecting ? qsTrId("homeTitleConnecting")
        : root.status === HomeViewModel.Protected ? qsTrId("homeTitleConnected") : qsTrId("homeTitleUnprotected")

    implicitHeight: title.height
    onTextChanged: enter.restart()
    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    TextMetrics {
        id: natural

        text: root.text
        font.weight: Font.DemiBold
        font.pixelSize: root.size * Theme.textScale
        font.letterSpacing: root.spacing
    }
    TextMetrics {
        id: wordMetrics

        text: root.longestWord
        font: natural.font
    }
    Text {
        id: title

        objectName: "homeTitle"
        width: root.width
        text: root.text
        color: Theme.palette.title
        font.weight: Font.DemiBold
        font.pixelSize: root.shownSize
        font.letterSpacing: root.spacing
        lineHeight: 1.2
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.tooNarrow ? root.narrowLines : root.wraps ? 2 : 1
        elide: root.wraps ? Text.ElideRight : Text.ElideNone
        Accessible.ignored: true
    }
    ParallelAnimation {
        id: enter

        NumberAnimation {
            target: title
            property: "opacity"
            from: 0
            to: 1
            duration: root.enterDuration
        }
        NumberAnimation {
            target: title
            property: "y"
            from: title.height * 0.2
            to: 0
            duration: root.enterDuration
            easing.type: Easing.OutCubic
        }
    }
}

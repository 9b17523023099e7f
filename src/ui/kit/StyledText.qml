import QtQuick
import Nelmo

// A text in one of the theme's styles, which also says what it does when it is too long for its width:
// a heading or a label ends in an ellipsis on its line, running text wraps. Its colour is the style's,
// or the on-surface colour for a style without one.
Text {
    id: root

    // One of `Theme.textTheme`'s styles, or one made from it (`withWeight`, `toBold`...).
    property var textStyle: Theme.textTheme.bodyMedium

    font: root.textStyle.font
    color: root.textStyle.color.valid ? root.textStyle.color : Theme.scheme.onSurface
    elide: root.textStyle.elide
    wrapMode: root.textStyle.wrapMode
}

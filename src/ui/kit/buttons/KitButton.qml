import QtQuick
import QtQuick.Templates as T

// The base of every button the kit and the screens draw themselves. Qt's templates have no size of
// their own, so a button made on one directly is 0 by 0 wherever nothing sizes it: this one is as large
// as its content with its padding, or as its background with its insets, whichever is larger, as Qt's
// own styles size theirs. A button whose drawing fixes a side sets that side's implicit size itself, and
// a content item that lays out its children gives its own implicit size. Screen readers find it by its
// text; their Press and Toggle are the kit's (`ButtonActions`), so a button handles `clicked` only.
T.AbstractButton {
    id: root

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: root.text
}

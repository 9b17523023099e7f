pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A row that opens a page: on the desktop a side sheet (`maxWidth` wide, 360 unless given) or, when
// `forcePage`, a page of the window; in the narrow layout the row itself grows into the page. `changed`
// hands over what the page closed with.
ListItem {
    id: root

    // The page; its `done(result)` closes it.
    property Component page: null
    property real maxWidth: 0
    property bool blur: true
    property bool forcePage: false
    // The narrow layout, where the row grows into the page.
    property bool mobile: false
    // What grows into the page in the narrow layout.
    readonly property alias container: container

    signal changed(var result)

    onTapped: {
        if (root.mobile) {
            container.open()
            return
        }
        Overlays.host.showExtend(root.page, {}, {
            maxWidth: root.maxWidth,
            blur: root.blur,
            forcePage: root.forcePage
        }, result => {
            // The row may have gone while its dialog was up.
            if (root) {
                root.changed(result)
            }
        })
    }

    OpenContainer {
        id: container

        anchors.fill: parent
        page: root.page
        onClosed: result => {
            // The row may have gone while its dialog was up.
            if (root) {
                root.changed(result)
            }
        }
    }
}

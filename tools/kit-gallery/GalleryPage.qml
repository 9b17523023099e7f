import QtQuick
import QtQuick.Controls
import Nelmo

// One gallery page: its specimens flow in rows and the page scrolls when they do not fit.
ScrollView {
    id: root

    default property alias specimens: flow.data
    property alias flowSpacing: flow.spacing

    contentWidth: availableWidth

    Flow {
        id: flow
        width: root.availableWidth
        padding: Theme.space.xLarge
        spacing: Theme.space.xLarge
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The floating button of a followed list: a block sign while the list keeps to the newest entry, an
// arrow to the top otherwise; pressing it switches following over. The sign changes with a spin.
FadeRotationScaleBox {
    id: root

    // A followed list model.
    required property var model

    value: root.model.autoScrollToEnd
    delegate: CommonFloatingActionButton {
        required property var value

        objectName: "followButton"
        extended: false
        iconName: value ? "block" : "vertical_align_top"
        label: value ? qsTrId("stop") : qsTrId("start")
        onClicked: root.model.autoScrollToEnd = !root.model.autoScrollToEnd
    }
}

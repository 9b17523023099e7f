import QtQuick
import Nelmo
import KitGallery

// The segmented tab bar: natural width with a value, no value, a disabled segment, stretched and cut
// widths, long labels; tap or drag the thumb.
GalleryPage {
    id: root

    property string mode: "rule"

    Specimen {
        caption: "natural width (tap, or drag the thumb): " + root.mode
        CommonTabBar {
            keys: ["rule", "global", "direct"]
            labelOf: key => qsTr(key, "computed")
            value: root.mode
            thumbColor: Theme.scheme.surfaceContainerLowest
            onChosen: key => root.mode = key
        }
    }
    Specimen {
        caption: "a value not among the keys: no thumb"
        CommonTabBar {
            keys: ["rule", "global", "direct"]
            labelOf: key => qsTr(key, "computed")
            value: "tun"
        }
    }
    Specimen {
        caption: "a disabled segment"
        CommonTabBar {
            keys: ["rule", "global", "direct"]
            labelOf: key => qsTr(key, "computed")
            disabledKeys: ["direct"]
            value: "rule"
            thumbColor: Theme.scheme.secondaryContainer
        }
    }
    Specimen {
        caption: "stretched to 420, on a tinted track"
        Rectangle {
            width: 424
            height: 36
            radius: 11
            color: Theme.scheme.surfaceContainerHigh
            CommonTabBar {
                anchors.centerIn: parent
                width: 420
                keys: ["rule", "global", "direct"]
                labelOf: key => qsTr(key, "computed")
                value: root.mode
                thumbColor: Theme.scheme.surface
                onChosen: key => root.mode = key
            }
        }
    }
    Specimen {
        caption: "cut to 160 with long labels"
        CommonTabBar {
            width: 160
            keys: ["first choice", "second choice", "third"]
            value: "second choice"
        }
    }
}

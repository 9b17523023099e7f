import QtQuick
import Nelmo

// A square icon of `size` from `src`: the default icon when empty; the image in inline "base64," data
// (the default icon when that is no image); else the icon at that URL through the file cache, the
// default icon until, and unless, it comes.
Item {
    id: root

    property string src: ""
    property real size: 24

    readonly property bool inline: KitFormat.holdsInlineData(root.src)
    readonly property url inlineImage: root.inline ? KitFormat.inlineImage(root.src) : ""

    implicitWidth: root.size
    implicitHeight: root.size

    Loader {
        anchors.fill: parent
        sourceComponent: {
            if (root.src === "" || (root.inline && root.inlineImage.toString() === ""))
                return defaultIcon
            return root.inline ? inlineIcon : cachedIcon
        }
    }

    Component {
        id: defaultIcon
        KitIcon {
            objectName: "defaultIcon"
            name: "language"
            size: root.size
        }
    }
    Component {
        id: inlineIcon
        Image {
            objectName: "inlineImage"
            source: root.inlineImage
            fillMode: Image.PreserveAspectFit
        }
    }
    Component {
        id: cachedIcon
        ImageCacheWidget {
            url: root.src
            placeholder: defaultIcon
        }
    }
}

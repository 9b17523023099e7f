import QtQuick
import Nelmo

// An icon downloaded from `url` and kept in the application's file cache: the cached file at once, a
// fresh download when it is missing or out of date, and `placeholder` until there is an image to show
// (also when the download fails or what came is no image). A new URL shows that URL's icon.
Item {
    id: root

    property url url
    property Component placeholder

    ImageCacheSource {
        id: cached
        url: root.url
    }
    Image {
        id: image
        anchors.fill: parent
        source: cached.source
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(root.width, root.height)
        visible: image.status === Image.Ready
    }
    Loader {
        anchors.fill: parent
        active: image.status !== Image.Ready
        sourceComponent: root.placeholder
    }
}

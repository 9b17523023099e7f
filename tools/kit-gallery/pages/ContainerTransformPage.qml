import QtQuick
import Nelmo
import KitGallery

// The container transform: rows that grow into their page and back (the narrow layout's open rows).
GalleryPage {
    id: root

    property string lastResult: "none yet"

    Specimen {
        caption: "open rows (tap one); last result: " + root.lastResult
        Column {
            width: 360
            Repeater {
                model: ["Network", "DNS", "Hosts"]
                OpenListItem {
                    required property string modelData
                    width: 360
                    title: modelData
                    subtitle: "Grows into its page"
                    mobile: true
                    page: Component {
                        AdaptiveSheetScaffold {
                            id: page
                            title: "Settings page"
                            Column {
                                width: parent.width
                                ListItem {
                                    width: parent.width
                                    title: "Back with a result"
                                    onTapped: page.done("kept")
                                }
                            }
                        }
                    }
                    onChanged: result => root.lastResult = String(result)
                }
            }
        }
    }
}

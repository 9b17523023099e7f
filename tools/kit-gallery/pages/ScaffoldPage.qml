import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The page frame: title with actions, keywords and a folding action button; the classic search open
// with text; the inline search while loading; a plain page on the dimmed surface, scrolled under its bar.
GalleryPage {
    id: root

    component Frame: Rectangle {
        default property alias page: holder.data
        width: 290
        height: 290
        color: Theme.scheme.surface
        border.color: Theme.scheme.outlineVariant
        clip: true
        Item {
            id: holder
            anchors.fill: parent
            anchors.margins: 1
        }
    }

    Specimen {
        caption: "title, actions, keywords, action button"
        Frame {
            CommonScaffold {
                id: logs
                anchors.fill: parent
                title: "Logs"
                searchEnabled: true
                autoAddSearch: true
                actions: [
                    IconButton {
                        iconName: "file_download"
                        text: "Export logs"
                    }
                ]
                floatingActionButton: CommonFloatingActionButton {
                    iconName: "add"
                    label: "Add rule"
                }
                Component.onCompleted: {
                    addKeyword("example.com")
                    addKeyword("DIRECT")
                }
                Text {
                    anchors.centerIn: parent
                    text: "body"
                    font: Theme.textTheme.bodyMedium.font
                }
            }
        }
    }
    Specimen {
        caption: "classic search open, folded button"
        Frame {
            CommonScaffold {
                anchors.fill: parent
                title: "Requests"
                searchEnabled: true
                autoAddSearch: true
                floatingActionButton: CommonFloatingActionButton {
                    iconName: "vertical_align_bottom"
                    label: "Follow"
                }
                Component.onCompleted: {
                    scaffoldState.openSearch()
                    scaffoldState.editSearch("google")
                    scaffoldState.userScrolled(true)
                }
            }
        }
    }
    Specimen {
        caption: "inline search, loading"
        Frame {
            CommonScaffold {
                anchors.fill: parent
                title: "Servers"
                searchEnabled: true
                inlineSearch: true
                inlineHint: "Search location"
                isLoading: true
            }
        }
    }
    Specimen {
        caption: "plain page, scrolled under the bar"
        Frame {
            BaseScaffold {
                anchors.fill: parent
                title: "Settings"
                scrollTarget: list
                CommonListView {
                    id: list
                    anchors.fill: parent
                    clip: true
                    model: 30
                    Component.onCompleted: positionViewAtIndex(4, ListView.Beginning)
                    delegate: Text {
                        required property int index
                        width: ListView.view.width
                        height: 36
                        leftPadding: Theme.space.xLarge
                        verticalAlignment: Text.AlignVCenter
                        text: "setting " + index
                        font: Theme.textTheme.bodyMedium.font
                    }
                }
            }
        }
    }
    Specimen {
        caption: "empty list"
        Frame {
            CommonScaffold {
                anchors.fill: parent
                title: "Connections"
                NullStatus {
                    anchors.fill: parent
                    label: qsTrId("noData")
                }
            }
        }
    }
}

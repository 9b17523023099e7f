import QtQuick
import Nelmo
import KitGallery

// The masonry grid: children of one to four columns, content-high and cell-high, and a grid cut at its
// maximum height.
GalleryPage {
    id: root

    component Tile: Rectangle {
        required property string label
        implicitHeight: 60
        radius: Theme.radius.medium
        color: Theme.scheme.secondaryContainer
        Text {
            anchors.centerIn: parent
            text: parent.label
            color: Theme.scheme.onSecondaryContainer
        }
    }

    Specimen {
        caption: "4 columns in 392, gaps 8: spans and cell heights"
        MasonryGrid {
            width: 392
            crossAxisCount: 4
            mainAxisSpacing: 8
            crossAxisSpacing: 8
            Tile {
                label: "2 × 2 cells"
                MasonryGrid.crossAxisCellCount: 2
                MasonryGrid.mainAxisCellCount: 2
            }
            Tile {
                label: "1, 60 high"
            }
            Tile {
                label: "1, 120 high"
                implicitHeight: 120
            }
            Tile {
                label: "1 cell"
                MasonryGrid.mainAxisCellCount: 1
            }
            Tile {
                label: "3 wide"
                MasonryGrid.crossAxisCellCount: 3
            }
            Tile {
                label: "span 9: all 4"
                MasonryGrid.crossAxisCellCount: 9
            }
        }
    }
    Specimen {
        caption: "cut at 150 (overflow clipped)"
        MasonryGrid {
            width: 300
            crossAxisCount: 2
            mainAxisSpacing: 8
            crossAxisSpacing: 8
            maximumHeight: 150
            Tile {
                label: "100 high"
                implicitHeight: 100
            }
            Tile {
                label: "100 high"
                implicitHeight: 100
            }
            Tile {
                label: "below the cut"
                MasonryGrid.crossAxisCellCount: 2
            }
        }
    }
}

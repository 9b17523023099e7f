import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "AirportTiles"
    when: windowShown
    visible: true
    width: 300
    height: 400

    Component {
        id: card
        AirportSectionCard {
            width: 300
            flat: true

            property alias firstTile: first
            property alias middleTile: middle
            property alias divider: line

            AirportTileItem {
                id: first
                iconName: "lock"
                accent: "#5B8DEF"
                text: "Change Password"
                first: true
            }
            AirportSectionDivider {
                id: line
            }
            AirportTileItem {
                id: middle
                iconName: "speed"
                accent: "#FF7E5F"
                text: "Network speed"
                selected: true
            }
            AirportTileItem {
                iconName: "logout"
                accent: "#5B8DEF"
                titleColor: "#B3261E"
                text: "Log Out"
                last: true
            }
        }
    }

    // A selected middle tile fills right into its corners; the first tile's fill is rounded at the top.
    function test_selectedFillFollowsTheCardCorners() {
        const item = createTemporaryObject(card, testCase)
        const middle = grabImage(item.middleTile)
        compare(middle.pixel(0, 0), Qt.color("#F4F7FB"))
        compare(middle.pixel(middle.width - 1, middle.height - 1), Qt.color("#F4F7FB"))
        item.firstTile.selected = true
        const first = grabImage(item.firstTile)
        compare(first.pixel(1, 1), Qt.color("white"))
        compare(first.pixel(first.width - 50, first.height - 3), Qt.color("#F4F7FB"))
    }

    function test_dividerStartsUnderTheText() {
        const item = createTemporaryObject(card, testCase)
        compare(item.divider.height, 1)
        compare(item.divider.children[0].x, 68)
    }

    function test_tileTapsOnlyWhenTappable() {
        const item = createTemporaryObject(card, testCase)
        const taps = createTemporaryObject(spy, testCase, { target: item.firstTile })
        mouseClick(item.firstTile)
        compare(taps.count, 1)
        item.firstTile.tappable = false
        mouseClick(item.firstTile)
        compare(taps.count, 1)
    }

    Component {
        id: spy
        SignalSpy {
            signalName: "clicked"
        }
    }

    // The tiles' texts follow the user's text scale like every other text of the application.
    function test_titleFollowsTheTextScale() {
        const item = createTemporaryObject(card, testCase)
        const title = findChild(item.firstTile, "tileTitle")
        const plain = title.font.pixelSize
        Theme.textScale = 1.25
        compare(title.font.pixelSize, Math.floor(plain * 1.25))
        Theme.textScale = 1
    }
}

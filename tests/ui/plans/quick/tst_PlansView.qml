import QtQuick
import QtTest
import Nelmo
import NelmoTest

// The plans page in a window over the stand-in panel: the grid's columns, card widths and row starts at
// the widths where they change, and each entry's window of the 700 ms entrance.
TestCase {
    id: testCase

    name: "PlansView"
    when: windowShown
    width: 1000
    height: 800

    Component {
        id: pageComponent

        PlansView {}
    }

    ModelTester {
        id: gridTester
    }

    function itemsNamed(item, name) {
        let found = []
        if (item.objectName === name) {
            found.push(item)
        }
        for (let index = 0; index < item.children.length; ++index) {
            found = found.concat(itemsNamed(item.children[index], name))
        }
        return found
    }

    // The page `width` wide (and high enough never to shrink), offering `paid` plans after a free one
    // when `withFree`, once its entrance has ended.
    function shownPage(width, paid, withFree) {
        PlansWorld.offerPlans(paid, withFree)
        const page = createTemporaryObject(pageComponent, testCase, {
                                               width: width,
                                               height: 3000
                                           })
        verify(page)
        const layout = itemsNamed(page, "plansLayout")[0]
        gridTester.model = layout.grid
        tryCompare(layout, "progress", 1)
        return page
    }

    function test_grid_data() {
        return [{
                    // W = 400 - 80 = 320: two cards of 153, the third alone at the start.
                    tag: "400 px, three cards",
                    width: 400,
                    paid: 3,
                    withFree: true,
                    columns: 2,
                    cardWidth: 153,
                    margin: 40,
                    lastX: 0
                }, {
                    // W = 639: three of 203.67; the fourth, an even count, centred.
                    tag: "719 px, four cards",
                    width: 719,
                    paid: 5,
                    withFree: false,
                    columns: 3,
                    cardWidth: (639 - 28) / 3,
                    margin: 40,
                    lastX: (639 - (639 - 28) / 3) / 2
                }, {
                    // Wide from here: W = 576, three of 182.67 (two of 200 and a third shrunk in).
                    tag: "720 px, four cards",
                    width: 720,
                    paid: 5,
                    withFree: false,
                    columns: 3,
                    cardWidth: (576 - 28) / 3,
                    margin: 72,
                    lastX: (576 - (576 - 28) / 3) / 2
                }, {
                    // W = 856: three of 276.
                    tag: "1000 px, three cards",
                    width: 1000,
                    paid: 3,
                    withFree: true,
                    columns: 3,
                    cardWidth: 276,
                    margin: 72,
                    lastX: 2 * (276 + 14)
                }]
    }
    function test_grid(data) {
        const page = shownPage(data.width, data.paid, data.withFree)
        const cards = itemsNamed(page, "planGridCard")
        const gridCount = data.withFree ? data.paid : data.paid - 1
        compare(cards.length, gridCount)
        const top = cards[0].mapToItem(page, 0, 0).y
        compare(cards.filter(card => card.mapToItem(page, 0, 0).y === top).length, data.columns)
        for (const card of cards) {
            fuzzyCompare(card.width, data.cardWidth, 0.01)
        }
        fuzzyCompare(cards[0].mapToItem(page, 0, 0).x, data.margin, 0.01)
        fuzzyCompare(cards[1].mapToItem(page, 0, 0).x, data.margin + data.cardWidth + 14, 0.01)
        fuzzyCompare(cards[gridCount - 1].mapToItem(page, 0, 0).x, data.margin + data.lastX, 0.01)
    }

    // With the free plan the second paid plan (grid card 1) is featured; without it the second paid plan
    // is grid card 0; fewer than three paid plans feature none.
    function test_featured_data() {
        return [{
                    tag: "free and three paid",
                    paid: 3,
                    withFree: true,
                    featured: [false, true, false]
                }, {
                    tag: "three paid",
                    paid: 3,
                    withFree: false,
                    featured: [true, false]
                }, {
                    tag: "free and two paid",
                    paid: 2,
                    withFree: true,
                    featured: [false, false]
                }]
    }
    function test_featured(data) {
        const page = shownPage(1000, data.paid, data.withFree)
        compare(itemsNamed(page, "planGridCard").map(card => card.featured), data.featured)
    }

    // Entry i (the hero 0, grid cards from 1) enters from 0.15 i of the 700 ms, at the latest from 0.6,
    // for 0.45 of them or to the end: fully hidden and 28 px low before, fully shown after.
    function test_entrance_data() {
        return [{
                    tag: "hero 0 to 315 ms",
                    entry: 0,
                    from: 0,
                    to: 315
                }, {
                    tag: "card 1 105 to 420 ms",
                    entry: 1,
                    from: 105,
                    to: 420
                }, {
                    tag: "card 2 210 to 525 ms",
                    entry: 2,
                    from: 210,
                    to: 525
                }, {
                    tag: "card 3 315 to 630 ms",
                    entry: 3,
                    from: 315,
                    to: 630
                }, {
                    tag: "card 4 420 to 700 ms",
                    entry: 4,
                    from: 420,
                    to: 700
                }, {
                    tag: "card 5 420 to 700 ms",
                    entry: 5,
                    from: 420,
                    to: 700
                }]
    }
    function test_entrance(data) {
        const page = shownPage(1000, 6, false)
        const layout = itemsNamed(page, "plansLayout")[0]
        const entry = itemsNamed(page, "planEntry").find(item => item.entry === data.entry)
        verify(entry)
        const at = milliseconds => {
            layout.progress = milliseconds / 700
            return entry.shown
        }
        compare(at(data.from), 0)
        compare(entry.children[0].opacity, 0)
        compare(entry.children[0].transform[0].y, 28)
        if (data.from > 0) {
            compare(at(data.from - 20), 0)
        }
        const middle = at((data.from + data.to) / 2)
        verify(middle > 0.5 && middle < 1, "ease-out: past half way at half time, " + middle)
        fuzzyCompare(at(data.to), 1, 1e-9)
        compare(entry.children[0].opacity, entry.shown)
        compare(at(700), 1)
        compare(entry.children[0].transform[0].y, 0)
    }
}

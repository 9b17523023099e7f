import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "MasonryGrid"
    when: windowShown
    visible: true
    width: 600
    height: 600

    Component {
        id: gridComponent
        MasonryGrid {
            width: 392
            crossAxisCount: 4
            mainAxisSpacing: 8
            crossAxisSpacing: 8
        }
    }
    Component {
        id: block
        Rectangle {
            color: "steelblue"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }
    // A grid of children, each { span, cells, height }: columns spanned, cells tall (0 for its own height).
    function gridOf(children, properties) {
        const grid = createTemporaryObject(gridComponent, testCase, properties || {})
        for (const child of children) {
            const item = block.createObject(grid, { implicitHeight: child.height || 0 })
            item.MasonryGrid.crossAxisCellCount = child.span || 1
            item.MasonryGrid.mainAxisCellCount = child.cells || 0
        }
        grid.forceLayout()
        return grid
    }

    function test_placements_data() {
        return [
            {
                tag: "fills the row, then the lowest column",
                children: [{ height: 50 }, { height: 20 }, { height: 30 }, { height: 40 }, { height: 10 }],
                rects: [[0, 0, 92, 50], [100, 0, 92, 20], [200, 0, 92, 30], [300, 0, 92, 40], [100, 28, 92, 10]],
                height: 50
            },
            {
                tag: "cells as wide as they are high",
                children: [{ span: 2, cells: 2 }, { cells: 1 }],
                rects: [[0, 0, 192, 192], [200, 0, 92, 92]],
                height: 192
            },
            {
                tag: "a span beyond the columns takes them all",
                children: [{ span: 5, height: 60 }],
                rects: [[0, 0, 392, 60]],
                height: 60
            },
            {
                tag: "a wide child goes under the lowest run of columns",
                children: [{ height: 70 }, { height: 30 }, { span: 3, height: 10 }],
                rects: [[0, 0, 92, 70], [100, 0, 92, 30], [100, 38, 292, 10]],
                height: 70
            },
            { tag: "empty", children: [], rects: [], height: 0 }
        ]
    }
    function test_placements(data) {
        const grid = gridOf(data.children)
        const rects = []
        for (let index = 0; index < grid.children.length; ++index) {
            const child = grid.children[index]
            rects.push([child.x, child.y, child.width, child.height])
        }
        compare(rects, data.rects)
        compare(grid.height, data.height)
    }

    function test_aChangedSpanLaysOutAgain() {
        const grid = gridOf([{ height: 40 }, { height: 40 }])
        compare(grid.children[1].x, 100)
        grid.children[0].MasonryGrid.crossAxisCellCount = 4
        tryCompare(grid.children[1], "y", 48)
        compare(grid.children[1].x, 0)
    }

    function test_tallContentIsClipped() {
        const grid = gridOf([{ height: 300 }], { maximumHeight: 120 })
        compare(grid.height, 120)
        verify(grid.overflow)
        verify(grid.clip)
    }
}

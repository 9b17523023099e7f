import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The resources page over the running stand-in core: the four geo files with their lines, a Sync through
// the core with its spinner and its failure, and the address check of an edited address.
Item {
    id: window

    width: 640
    height: 700

    Component {
        id: resourcesPage

        ResourcesView {
            anchors.fill: parent
        }
    }
    Component {
        id: geoModel

        GeoDataModel {}
    }
    ModelTester {
        id: geoTester
    }

    TestCase {
        name: "ResourcesView"
        when: windowShown

        function openPage(): var {
            const page = createTemporaryObject(resourcesPage, window)
            tryVerify(() => Waits.laidOut(page, isPolishScheduled))
            return page
        }
        function row(page: var, label: string): var {
            const found = findChild(page, "geo_" + label)
            verify(found !== null, label)
            return found
        }

        function test_theFourFilesInOrder() {
            const geo = createTemporaryObject(geoModel, window)
            compare(geo.rowCount(), 4)
            const page = openPage()
            let previous = -1
            for (const label of ["GEOIP", "GEOSITE", "MMDB", "ASN"]) {
                const y = row(page, label).y
                verify(y > previous, label)
                previous = y
            }
        }

        // The stand-in touches the file it is asked to download.
        function test_syncHasTheCoreDownloadTheFile() {
            verify(Standin.removeHomeFile("GEOSITE.dat"))
            const page = openPage()
            const geosite = row(page, "GEOSITE")
            compare(findChild(geosite, "fileLine").Accessible.name, "")
            verify(findChild(geosite, "editChip").visible)
            verify(Standin.control('{"override": {"updateGeoData": {"delayMs": 1000, "times": 1}}}'))
            mouseClick(findChild(geosite, "syncChip"))
            tryVerify(() => findChild(geosite, "syncProgress").visible)
            verify(!findChild(geosite, "syncChip").visible)
            verify(findChild(row(page, "ASN"), "syncChip").visible)
            tryVerify(() => findChild(geosite, "syncChip").visible, 5000)
            compare(JSON.parse(Standin.lastSentData("updateGeoData")), { "geo-type": "GEOSITE", "geo-name": "GEOSITE.dat" })
            verify(findChild(geosite, "fileLine").Accessible.name.endsWith("Just now"))
        }

        // The page stays alive while the language changes: a file's age reads in the new one.
        function test_theAgeFollowsTheLanguage() {
            const page = openPage()
            const line = findChild(row(page, "GEOSITE"), "fileLine")
            mouseClick(findChild(row(page, "GEOSITE"), "syncChip"))
            tryVerify(() => line.Accessible.name.endsWith("Just now"), 5000)
            Localization.load("ru")
            const russian = line.Accessible.name
            Localization.load("en")
            verify(russian.endsWith("Только что"), russian)
        }

        function test_aFailedSyncShowsTheCoresComplaint() {
            const page = openPage()
            const before = Standin.shownMessages().length
            verify(Standin.control('{"override": {"updateGeoData": {"reply": "The download was refused.", "times": 1}}}'))
            mouseClick(findChild(row(page, "ASN"), "syncChip"))
            tryVerify(() => Standin.shownMessages().length === before + 1)
            compare(Standin.shownMessages()[before], "The download was refused.")
            compare(Standin.shownMessageTitles()[before], "Notice")
            tryVerify(() => findChild(row(page, "ASN"), "syncChip").visible)
        }

        function test_anAddressIsCheckedBeforeItIsStored_data() {
            return [{ tag: "upper-case scheme", address: "HTTP://geo.example/ip.dat", stored: false },
                { tag: "leading blank", address: " http://geo.example/ip.dat", stored: false },
                { tag: "trailing blank", address: "http://geo.example/ip.dat ", stored: true },
                { tag: "ftp", address: "ftp://geo.example/ip.dat", stored: true }]
        }
        function test_anAddressIsCheckedBeforeItIsStored(data) {
            const geo = createTemporaryObject(geoModel, window)
            geoTester.model = geo
            const page = openPage()
            const address = findChild(row(page, "GEOIP"), "address")
            const shown = address.text
            const siteAddress = findChild(row(page, "GEOSITE"), "address").text
            const before = Standin.shownMessages().length
            geo.submitAddress(0, data.address)
            if (data.stored) {
                tryCompare(address, "text", data.address)
                compare(findChild(row(page, "GEOSITE"), "address").text, siteAddress)
                geo.submitAddress(0, geo.defaultAddress(0))
                tryCompare(address, "text", geo.defaultAddress(0))
            } else {
                tryVerify(() => Standin.shownMessages().length === before + 1)
                compare(Standin.shownMessages()[before], "Invalid url")
                compare(Standin.shownMessageTitles()[before], "GEOIP")
                compare(address.text, shown)
            }
        }
    }
}

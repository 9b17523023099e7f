import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    name: "LanguageSwitch"

    Label {
        id: show
        text: qsTrId("show")
    }
    Label {
        id: ago
        property int minutes: 5
        text: qsTrId("minutesAgo", minutes)
    }
    Label {
        id: deleteTip
        text: qsTrId("deleteTip").arg("X")
    }
    Label {
        id: language
        property string key: "zh_TW"
        text: qsTr(key, "computed")
    }

    SignalSpy {
        id: changes
        target: Localization
        signalName: "localeChanged"
    }

    function test_labelsFollowTheLanguageLive() {
        Localization.load("en")
        tryCompare(show, "text", "Show window")
        compare(ago.text, "5 minutes ago")
        compare(deleteTip.text, "Are you sure you want to delete the current X?")
        compare(language.text, "Traditional Chinese")

        changes.clear()
        Localization.load("ja_JP")
        compare(changes.count, 1)
        compare(Localization.localeName, "ja")
        tryCompare(show, "text", "ウィンドウを表示")
        compare(ago.text, "5 分前")
        compare(deleteTip.text, "現在のXを削除しますか？")
        compare(language.text, "繁体字中国語")

        Localization.load("en")
        tryCompare(show, "text", "Show window")
    }

    function test_missingKeysShowTheirEnglishText() {
        Localization.load("ja")
        const missing = Qt.createQmlObject('import QtQuick; Text { text: qsTrId("exit") + "|" + qsTrId("stop") }', this)
        compare(missing.text, "NELMOを終了|Stop")
        Localization.load("en")
        tryCompare(missing, "text", "Quit NELMO|Stop")
        missing.destroy()
    }

    function test_languagesOfThePickers() {
        compare(Localization.languages, ["en", "ja", "ko", "ru", "zh_CN", "zh_TW"])
    }
}

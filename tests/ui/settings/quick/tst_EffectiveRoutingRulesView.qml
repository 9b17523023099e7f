import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The effective routing rules over the running stand-in core: the rows the load pairs with the added
// rules, numbered in set-up order with the global ones first; adding through the editor, editing and
// deleting, each followed by a set-up whose loaded configuration starts with the change; an edited global
// rule stays global.
Item {
    id: window

    width: 700
    height: 1400

    Component {
        id: rulesView

        EffectiveRoutingRulesView {
            anchors.fill: parent
        }
    }
    ModelTester {
        id: rulesTester
    }
    OverlayHost {
        id: overlays

        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "EffectiveRoutingRulesView"
        when: windowShown

        function openView(): var {
            const view = createTemporaryObject(rulesView, window)
            verify(findChild(view, "ruleCards") !== null)
            rulesTester.model = findChild(view, "ruleCards").model
            tryVerify(() => Waits.laidOut(view, isPolishScheduled))
            return view
        }
        function cards(view: var): var {
            const list = findChild(view, "ruleCards")
            tryVerify(() => list.model.loading === false)
            tryVerify(() => Waits.laidOut(list, isPolishScheduled))
            const out = []
            for (let i = 0; i < list.count; ++i) {
                out.push(list.itemAtIndex(i))
            }
            return out
        }
        function lines(view: var): var {
            return cards(view).map(card => card.line)
        }
        // Enters the value in the open editor and confirms.
        function confirmEditor(value: string) {
            const field = findChild(overlays, "ruleValueField")
            verify(field !== null)
            field.setText(value)
            mouseClick(findChild(overlays, "ruleEditorConfirm"))
            tryVerify(() => findChild(overlays, "ruleValueField") === null)
        }

        function init() {
            Standin.clearRules()
            tryVerify(() => Standin.setUpInputLines().length === 0)
        }

        // The page stays alive while the language changes: the rows' words and the count follow.
        function test_theWordsFollowTheLanguage() {
            Standin.putProfileRule("DOMAIN-SUFFIX,one.example,REJECT")
            tryVerify(() => Standin.setUpInputLines().length === 1)
            const view = openView()
            const card = cards(view)[0]
            const count = findChild(view, "countLine")
            const english = [card.kind, card.policy, count.text]
            Localization.load("zh_CN")
            const chinese = [card.kind, card.policy, count.text]
            Localization.load("en")
            verify(chinese.every((text, i) => text !== english[i]), chinese.join(" | "))
        }

        function test_fourRowsNumberedGlobalFirst() {
            const first = Standin.putGlobalRule("DOMAIN,global-one.example,DIRECT")
            const off = Standin.putGlobalRule("DOMAIN,global-off.example,DIRECT")
            Standin.disableRule(off)
            Standin.putProfileRule("DOMAIN-SUFFIX,one.example,REJECT")
            Standin.putProfileRule("IP-CIDR,10.0.0.0/8,MATCH")
            Standin.putProfileRule("GEOIP,CN,DIRECT,no-resolve")
            tryVerify(() => Standin.setUpInputLines().length === 4)
            const view = openView()
            const shown = cards(view)
            compare(shown.length, 4)
            compare(shown.map(card => card.number), [1, 2, 3, 4])
            compare(shown[0].line, "DOMAIN,global-one.example,DIRECT")
            verify(shown.every(card => card.line !== "DOMAIN,global-off.example,DIRECT"))
            // A MATCH target stands there with the profile's final target, in words and in blue.
            const retargeted = shown.find(card => card.line.startsWith("IP-CIDR"))
            compare(retargeted.line, "IP-CIDR,10.0.0.0/8,Proxy")
            compare(retargeted.policy, "Proxy")
            compare(retargeted.policyIcon, "shuffle")
            compare(findChild(view, "countLine").text, "Showing 4 of 4")
        }

        // A rule added elsewhere (the override page) shows without leaving the pane.
        function test_aChangeMadeElsewhereShows() {
            const view = openView()
            compare(lines(view), [])
            Standin.putProfileRule("DOMAIN-SUFFIX,elsewhere.example,REJECT")
            tryVerify(() => {
                const list = findChild(view, "ruleCards")
                return list.model.loading === false && list.count === 1
            })
            compare(lines(view), ["DOMAIN-SUFFIX,elsewhere.example,REJECT"])
        }

        function test_addEditDeleteEachSetUp() {
            const view = openView()
            compare(lines(view), [])

            mouseClick(findChild(view, "addLocalRule"))
            confirmEditor("  added.example ")
            tryVerify(() => Standin.loadedRules()[0] === "DOMAIN,added.example,DIRECT")
            tryVerify(() => lines(view).length === 1)
            compare(Standin.profileRuleLines(), ["DOMAIN,added.example,DIRECT"])

            const added = cards(view)[0]
            added.editRequested(added.rule)
            confirmEditor("edited.example")
            tryVerify(() => Standin.loadedRules()[0] === "DOMAIN,edited.example,DIRECT")
            tryVerify(() => lines(view)[0] === "DOMAIN,edited.example,DIRECT")
            compare(Standin.profileRuleLines(), ["DOMAIN,edited.example,DIRECT"])

            Standin.answerMessages(true)
            const edited = cards(view)[0]
            edited.deleteRequested(edited.rule)
            // The profile's own first rule.
            tryVerify(() => Standin.loadedRules()[0] === "DOMAIN-SUFFIX,ads.example,REJECT")
            tryVerify(() => lines(view).length === 0)
            compare(Standin.profileRuleLines(), [])
        }

        function test_anEditedGlobalRuleStaysGlobal() {
            Standin.putGlobalRule("DOMAIN,global.example,DIRECT")
            tryVerify(() => Standin.setUpInputLines().length === 1)
            const view = openView()
            const card = cards(view)[0]
            card.editRequested(card.rule)
            confirmEditor("moved.example")
            tryVerify(() => Standin.loadedRules()[0] === "DOMAIN,moved.example,DIRECT")
            compare(Standin.globalRuleLines(), ["DOMAIN,moved.example,DIRECT"])
            compare(Standin.profileRuleLines(), [])
        }

        function test_filterAndSearch() {
            Standin.putProfileRule("DOMAIN,group.example,Proxy")
            Standin.putProfileRule("IP-CIDR,1.2.3.4/32,Proxy")
            Standin.putProfileRule("DOMAIN,drop.example,REJECT-DROP")
            tryVerify(() => Standin.setUpInputLines().length === 3)
            const view = openView()
            const model = findChild(view, "ruleCards").model
            compare(cards(view).length, 3)
            model.filter = 4
            compare(lines(view), ["IP-CIDR,1.2.3.4/32,Proxy"])
            model.filter = 3
            compare(lines(view), ["DOMAIN,drop.example,REJECT-DROP"])
            compare(cards(view)[0].policy, "Drop")
            compare(findChild(view, "countLine").text, "Showing 1 of 3")
            model.filter = 0
            model.query = "  GROUP.example "
            compare(lines(view), ["DOMAIN,group.example,Proxy"])
            model.query = "nothing like it"
            compare(cards(view).length, 0)
        }
    }
}

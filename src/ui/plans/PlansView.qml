pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nelmo

// The plans page: loading, a failure with Retry, no plans, or the header, the hero card and the grid of
// paid plans, entering one after another. Wide (720 px and more) it shrinks to fit the height, down to
// 80 %, below which it scrolls; narrow it scrolls. A card's button leads to the sponsor dialog, the
// free-plan hint or the balance pay sheet; a sheet that paid shows a toast, and one that paid or handed
// the payment on reloads the plans.
Rectangle {
    id: root

    readonly property bool wide: PlansGeometry.wide(root.width)
    readonly property real sideMargin: PlansGeometry.sideMargin(root.width)
    readonly property int entranceDuration: Theme.motion.extraLong1
    // Dialogs answer after the page may have gone; they look here first.
    readonly property var presence: ({
            shown: true
        })

    function whileShown(action: var): var {
        const presence = root.presence
        return answer => {
            if (presence.shown) {
                action(answer)
            }
        }
    }
    function subscribe(planId: string) {
        const next = model.nextFor(planId)
        if (next === PlansViewModel.Sponsor) {
            root.showSponsor()
        } else if (next === PlansViewModel.FreeHint) {
            Overlays.host.showCommonDialog(Qt.createComponent("PaidPlanFreeHintDialog.qml"), {},
                                           root.whileShown(answer => {
                                                               if (answer === "goFree") {
                                                                   root.showSponsor()
                                                               } else if (answer === "continuePay") {
                                                                   root.showPaySheet(planId)
                                                               }
                                                           }))
        } else {
            root.showPaySheet(planId)
        }
    }
    function showSponsor() {
        Overlays.host.showCommonDialog(Qt.createComponent("FreePlanSponsorDialog.qml"), {}, null)
    }
    function showPaySheet(planId: string) {
        Overlays.host.showCommonDialog(Qt.createComponent("BalancePaySheet.qml"), {
                                           plan: model.plan(planId)
                                       }, root.whileShown(paid => {
                                                              if (paid === true) {
                                                                  AppToast.show(qsTrId("balancePaySuccess"))
                                                                  Airport.refreshAccount()
                                                              }
                                                              if (paid === true || paid === false) {
                                                                  model.load()
                                                              }
                                                          }))
    }

    color: Theme.palette.plansPage
    Component.onDestruction: root.presence.shown = false

    PlansViewModel {
        id: model

        onStateChanged: {
            if (model.state === PlansViewModel.Shown) {
                entrance.restart()
            } else {
                entrance.stop()
                layout.progress = 0
            }
        }
    }
    Connections {
        target: Localization

        function onLocaleChanged() {
            model.retranslate()
        }
    }
    NumberAnimation {
        id: entrance

        target: layout
        property: "progress"
        from: 0
        to: 1
        duration: root.entranceDuration
    }

    // The row only centres the spinner, which QML tools cannot anchor.
    Row {
        anchors.centerIn: parent
        visible: model.state === PlansViewModel.Loading

        LoadingSpinner {
            color: Theme.palette.brand
        }
    }
    PlansStatus {
        anchors.centerIn: parent
        width: parent.width - 2 * root.sideMargin
        visible: model.state === PlansViewModel.Failed
        iconName: "wifi_off"
        text: model.errorText
        showsRetry: true
        onRetry: model.load()
    }
    PlansStatus {
        anchors.centerIn: parent
        width: parent.width - 2 * root.sideMargin
        visible: model.state === PlansViewModel.Empty
        iconName: "inventory_2"
        text: qsTrId("noPlanAvailable")
    }

    Flickable {
        id: scroller

        objectName: "plansScroller"
        anchors.fill: parent
        visible: model.state === PlansViewModel.Shown
        contentWidth: width
        contentHeight: layout.implicitHeight * layout.fit
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CommonScrollBar {}

        PlansLayout {
            id: layout

            objectName: "plansLayout"
            width: scroller.width
            wide: root.wide
            sideMargin: root.sideMargin
            viewHeight: scroller.height
            hero: model.hero
            heroFree: model.heroFree
            grid: model.grid
            onSubscribe: planId => root.subscribe(planId)
        }
    }
}

#include "controller/airport_actions.h"
#include "l10n/app_localizations.h"
#include "support/fake_user_feedback.h"
#include "support/start_store.h"
#include "support/temp_home.h"
#include "ui/airport/account/account_view_model.h"
#include "ui/airport/account/no_vpn_model.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/airport/home/home_view_model.h"

#include <QTest>
#include <functional>

using namespace nelmo;

namespace {

// What the screens asked of the application, one line per call.
class FakeAirportActions final : public AirportActions {
public:
    // Kept in call order; the whole list is compared, so a surplus or repeated call fails as well
    // as a missing one.
    QStringList asked;

    // The co_return makes this a coroutine, which is how it yields the Task the interface demands
    // without awaiting anything.
    QCoro::Task<void> updateStatus(bool isStart, bool isInit) override {
        asked << QStringLiteral("updateStatus %1 %2").arg(isStart).arg(isInit);
        co_return;
    }
    void changeMode(Mode mode) override { asked << QStringLiteral("changeMode ") + toStored(mode); }
    void toPage(PageLabel label) override { asked << QStringLiteral("toPage ") + toStored(label); }
};

using UserChoice = std::function<void(const AirportScreenLinks&)>;

} // namespace

class TestAirportActions : public QObject {
    Q_OBJECT

    // First: every path of the process lies in it.
    test::TempHome m_home;
    // Declared after the temporary home, so it is built once the paths are in place and destroyed
    // before they go.
    Store m_store{StoreServices{}, test::startOverrides()};

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // The home's and the account's choices reach the application as one action each.
    void theScreensChoicesReachTheActions_data() {
        QTest::addColumn<UserChoice>("choice");
        QTest::addColumn<QStringList>("asked");
        // Routing is chosen by index: 1 must come out as global, and 0, in the next row, as rule.
        QTest::newRow("global routing")
            << UserChoice([](const AirportScreenLinks& links) { HomeViewModel(links).applyRouting(1); })
            << QStringList{"changeMode global"};
        QTest::newRow("rule routing")
            << UserChoice([](const AirportScreenLinks& links) { HomeViewModel(links).applyRouting(0); })
            << QStringList{"changeMode rule"};
        QTest::newRow("the proxies from the home")
            << UserChoice([](const AirportScreenLinks& links) { HomeViewModel(links).showProxies(); })
            << QStringList{"toPage proxies"};
        QTest::newRow("the plans from the account")
            << UserChoice([](const AirportScreenLinks& links) { AccountViewModel(links).showPlans(); })
            << QStringList{"toPage plans"};
        QTest::newRow("the plans without a plan")
            << UserChoice([](const AirportScreenLinks& links) { NoVpnModel(links).showPlans(); })
            << QStringList{"toPage plans"};
    }
    void theScreensChoicesReachTheActions() {
        QFETCH(UserChoice, choice);
        QFETCH(QStringList, asked);
        FakeAirportActions actions;
        test::FakeUserFeedback feedback;
        // The view model is a temporary inside the row's function and no event loop runs
        // afterwards, so the action has to be recorded before the call returns. Actions and
        // feedback are local to the row, so nothing recorded carries over to the next, though the
        // store is shared.
        choice(AirportScreenLinks{.store = m_store, .actions = actions, .feedback = feedback});
        QCOMPARE(actions.asked, asked);
    }
};

QTEST_GUILESS_MAIN(TestAirportActions)
#include "tst_airport_actions.moc"

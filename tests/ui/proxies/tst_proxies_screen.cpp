/*
 * Drives the proxies screen through its public methods and checks which calls it makes on the
 * application. A fake stands in for the application and writes each recorded call as one line of
 * text. The data rows carry the user's choice as a function, next to the lines expected from it.
 * For each row the test builds a new fake and a new screen over one shared store, empties the
 * record, runs the choice and compares. The store is filled once, so both groups are there before
 * any row runs.
 */
#include "controller/proxies_actions.h"
#include "support/start_store.h"
#include "support/temp_home.h"
#include "ui/proxies/proxies_screen.h"

#include <QTest>
#include <functional>

using namespace nelmo;

namespace {

const QString kDefaultTestUrl = QStringLiteral("https://app.test/generate_204");

// What the screen asked of the application, one line per call.
class FakeProxiesActions final : public ProxiesActions {
public:
    QStringList asked;
    std::optional<QString> currentGroupName;

    QList<Group> groups() const override { return {}; }
    std::optional<Profile> currentProfile() const override { return std::nullopt; }
    // Only a missing url falls back to the default; value_or hands back any url that is present.
    QString getRealTestUrl(const std::optional<QString>& url) const override {
        return url.value_or(kDefaultTestUrl);
    }
    // The coroutine awaits nothing, and a QCoro task starts running when it is called, so the line
    // is recorded before the call returns. That lets the test compare without running the event
    // loop.
    QCoro::Task<Delay> getDelay(QString testUrl, QString proxyName) override {
        asked << QStringLiteral("getDelay %1 %2").arg(testUrl, proxyName);
        co_return Delay{proxyName, testUrl, 40};
    }
    void setDelay(const Delay&) override {}
    int addSortNum() override { return 0; }
    QCoro::Task<void> selectProxy(QString groupName, GroupType groupType, QString proxyName) override {
        asked << QStringLiteral("selectProxy %1 %2 %3").arg(groupName, toStored(groupType), proxyName);
        co_return;
    }
    QCoro::Task<void> updateCurrentGroupName(QString groupName) override {
        asked << QStringLiteral("updateCurrentGroupName ") + groupName;
        co_return;
    }
    // Records the whole set in its iteration order, joined by commas, not just the group that was
    // toggled.
    QCoro::Task<void> updateCurrentUnfoldSet(OrderedSet<QString> unfoldSet) override {
        asked << QStringLiteral("updateCurrentUnfoldSet ") +
                     QStringList(unfoldSet.begin(), unfoldSet.end()).join(',');
        co_return;
    }
    std::optional<QString> getCurrentGroupName() const override { return currentGroupName; }
    void toPage(PageLabel label) override { asked << QStringLiteral("toPage ") + toStored(label); }
};

Group group(QString name, GroupType type, const QStringList& members) {
    // Designated initializers must follow the order in which Group declares its fields, so type
    // stays before name.
    Group out{.type = type, .name = std::move(name)};
    for (const QString& member : members) {
        out.all.append(Proxy{member, QStringLiteral("Vmess"), {}});
    }
    return out;
}

using UserChoice = std::function<void(ProxiesScreen&)>;

} // namespace

class TestProxiesScreen : public QObject {
    Q_OBJECT

    // First: every path of the process lies in it.
    test::TempHome m_home;
    Store m_store{StoreServices{}, test::startOverrides()};

private Q_SLOTS:
    void initTestCase() {
        // The order matters: "Auto" at index 1 is what the row that selects tab 1 expects.
        m_store.groupsProvider.set({group("Proxy", GroupType::Selector, {"Auto", "HK1"}),
                                    group("Auto", GroupType::URLTest, {"HK1", "JP1"})});
    }

    // What the user does on the screen reaches the application as one action, and only what is shown.
    void theUsersChoicesReachTheActions_data() {
        QTest::addColumn<UserChoice>("choice");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("a proxy chosen")
            << UserChoice([](ProxiesScreen& screen) { screen.selectProxy("Proxy", "HK1"); })
            << QStringList{"selectProxy Proxy Selector HK1"};
        // No group is called "Gone", so the screen must drop the choice and the record stays
        // empty.
        QTest::newRow("a group not shown")
            << UserChoice([](ProxiesScreen& screen) { screen.selectProxy("Gone", "HK1"); }) << QStringList{};
        QTest::newRow("a group unfolded")
            << UserChoice([](ProxiesScreen& screen) { screen.toggleFold("Auto"); })
            << QStringList{"updateCurrentUnfoldSet Auto"};
        QTest::newRow("a tab chosen") << UserChoice([](ProxiesScreen& screen) { screen.tabs()->select(1); })
                                      << QStringList{"updateCurrentGroupName Auto"};
        QTest::newRow("back to the dashboard")
            << UserChoice([](ProxiesScreen& screen) { screen.showDashboard(); })
            << QStringList{"toPage dashboard"};
        QTest::newRow("a proxy tested")
            << UserChoice([](ProxiesScreen& screen) { screen.testProxy("JP1", ""); })
            << QStringList{"getDelay " + kDefaultTestUrl + " JP1"};
    }
    void theUsersChoicesReachTheActions() {
        QFETCH(UserChoice, choice);
        QFETCH(QStringList, asked);
        FakeProxiesActions actions;
        // The fake is declared before the screen, so it is destroyed after it.
        ProxiesScreen screen(ProxiesLinks{.store = m_store, .actions = actions});
        // Drops whatever building the screen asked for, which leaves only the lines of the choice.
        actions.asked.clear();
        choice(screen);
        QCOMPARE(actions.asked, asked);
    }
};

QTEST_GUILESS_MAIN(TestProxiesScreen)
#include "tst_proxies_screen.moc"

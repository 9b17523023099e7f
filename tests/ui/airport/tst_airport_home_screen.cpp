// The airport home and account screens offscreen over a running application: the stand-in core started
// by the test, the stand-in panel's demo account signed in. Taps go through the window; what the core
// was asked is read from its record file.

#include "state/store.h"
#include "support/airport_screen_world.h"
#include "support/built_programs.h"
#include "support/quick_items.h"
#include "support/sign_in_world.h"
#include "support/standin_record.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

constexpr int startLimitMs = 20000;

int countOf(const QStringList& methods, const QString& method) {
    return int(methods.count(method));
}

} // namespace

class TestAirportHomeScreen : public QObject {
    Q_OBJECT

    // First: the application's paths lie in it for the whole process.
    test::TempHome m_home;
    // Outlives every world: their controllers stay until the end, as in the application.
    test::StandinLink m_link;
    std::unique_ptr<test::AirportScreenWorld> m_world;

    QStringList methods() const { return test::recordedMethods(m_world->recordPath()); }
    // The page once its connect view, made in slices between frames, is in.
    QQuickItem* root() {
        QQuickItem* page = m_world->show(QStringLiteral("AirportSplitPage"));
        test::waitUntil([&] { return page && test::itemNamed(page, QStringLiteral("airportHomeView")); });
        return page;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::standinCoreBuilt()) {
            QSKIP("the stand-in core is not built");
        }
        test::AirportScreenWorld::prepareProcess();
    }
    void init() { m_world = std::make_unique<test::AirportScreenWorld>(m_link); }
    void cleanup() { m_world.reset(); }

    // Two taps within the quiet time start the proxy once; the home then shows the protected state, and
    // the next tap stops it.
    void connectTogglesOnceAndStops() {
        m_world->signIn(test::kPaidAccount);
        m_world->startApplication();
        QQuickItem* page = root();
        QVERIFY(page);
        QQuickItem* button = test::itemNamed(page, QStringLiteral("connectButton"));
        QCOMPARE(button->property("text").toString(), QStringLiteral("Connect"));
        test::tapOn(button);
        test::tapOn(button);
        QVERIFY(test::waitUntil([&] { return m_world->store().isStartProvider.value(); }, startLimitMs));
        QTRY_COMPARE_WITH_TIMEOUT(button->property("text").toString(), QStringLiteral("Disconnect"), 5000);
        QVERIFY(test::accessibleNamed(page, QStringLiteral("You're Securely Connected")));
        QVERIFY(test::accessibleNamed(page, QStringLiteral("PROTECTED")));
        // The update loop has run a pass after both taps' quiet time: a second start would be recorded.
        QVERIFY(
            test::waitUntil([&] { return methods().contains(QStringLiteral("getTraffic")); }, startLimitMs));
        QCOMPARE(countOf(methods(), QStringLiteral("startListener")), 1);

        test::tapOn(button);
        QVERIFY(test::waitUntil([&] { return !m_world->store().isStartProvider.value(); }, startLimitMs));
        QCOMPARE(countOf(methods(), QStringLiteral("stopListener")), 1);
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Connect"));
        QVERIFY(test::accessibleNamed(page, QStringLiteral("Connect to Stay Secure")));
    }

    // The node of the main selector names the card; the page refreshed the account's figures once.
    void theCardNamesTheNodeAndTheQuotaIsRefreshed() {
        m_world->signIn(test::kPaidAccount);
        m_world->startApplication();
        QQuickItem* page = root();
        QTRY_VERIFY(
            !test::itemNamed(page, QStringLiteral("nodeText"))->property("text").toString().isEmpty());
        QVERIFY(test::itemNamed(page, QStringLiteral("nodeText"))->property("text").toString() !=
                QStringLiteral("No Node Selected"));
        QTRY_COMPARE(m_world->panel.journal().count("GET", QStringLiteral("/user/getSubscribe")),
                     qsizetype(1));
    }

    // In a small window a long node name takes a second line rather than being cut to a few letters.
    void aLongNodeNameTakesASecondLine() {
        const QByteArray longName = "Hong Kong Premium Link";
        m_world.reset();
        m_world = std::make_unique<test::AirportScreenWorld>(
            m_link, test::AirportScreenWorld::defaultProfile().replace("hk-01", longName));
        m_world->signIn(test::kPaidAccount);
        m_world->startApplication();
        QQuickItem* page = root();
        m_world->store().viewSizeProvider.set(Size{720, 480});
        page->window()->resize(720, 480);
        QQuickItem* node = test::itemNamed(page, QStringLiteral("nodeText"));
        QTRY_COMPARE(node->property("text").toString(), QString::fromUtf8(longName));
        QTRY_COMPARE(node->property("lineCount").toInt(), 2);
        QVERIFY(!node->property("truncated").toBool());
    }

    // The routing and takeover cards side by side are of one height, though only one has a list button.
    void theToggleCardsShareOneHeight() {
        QQuickItem* page = root();
        QVERIFY(page);
        QQuickItem* routing = test::itemNamed(page, QStringLiteral("routingCard"));
        QQuickItem* takeover = test::itemNamed(page, QStringLiteral("takeoverCard"));
        QVERIFY(routing && takeover && takeover->isVisible());
        QTRY_COMPARE(routing->height(), takeover->height());
        QTRY_COMPARE(routing->mapToScene({0, 0}).y(), takeover->mapToScene({0, 0}).y());
    }

    // A choice opens the guide; only Confirm applies it. TUN turns the system proxy off first, the
    // system proxy turns TUN off first.
    void takeoverChoiceAppliesInOrder_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void takeoverChoiceAppliesInOrder() {
        QFETCH(bool, confirm);
        m_world->startApplication();
        QQuickItem* page = root();
        Store& store = m_world->store();
        QStringList changes;
        const Subscription proxyWatch = store.networkSettingProvider.listen(
            [&](const NetworkProps& p) { changes << QStringLiteral("systemProxy %1").arg(p.systemProxy); });
        const Subscription tunWatch = listenSelect(
            store.patchClashConfigProvider, [](const ClashConfig& c) { return c.tun.enable; },
            [&](bool on) { changes << QStringLiteral("tun %1").arg(on); });

        test::tapOn(test::accessibleNamed(test::itemNamed(page, QStringLiteral("takeoverCard")),
                                          QStringLiteral("TUN")));
        QTRY_VERIFY(test::accessibleNamed(page->window()->contentItem(), QStringLiteral("VPN takeover")));
        QVERIFY(test::itemNamed(page->window()->contentItem(), QStringLiteral("tunNotice"))->isVisible());
        test::tapOn(test::accessibleNamed(page->window()->contentItem(),
                                          confirm ? QStringLiteral("Confirm") : QStringLiteral("Cancel")));
        QTRY_VERIFY(!test::accessibleNamed(page->window()->contentItem(), QStringLiteral("VPN takeover")));
        if (!confirm) {
            QCOMPARE(changes, QStringList());
            return;
        }
        QCOMPARE(changes, (QStringList{QStringLiteral("systemProxy 0"), QStringLiteral("tun 1")}));

        changes.clear();
        test::tapOn(test::accessibleNamed(test::itemNamed(page, QStringLiteral("takeoverCard")),
                                          QStringLiteral("Proxy")));
        QTRY_VERIFY(test::accessibleNamed(page->window()->contentItem(), QStringLiteral("VPN takeover")));
        QVERIFY(!test::itemNamed(page->window()->contentItem(), QStringLiteral("tunNotice"))->isVisible());
        test::tapOn(test::accessibleNamed(page->window()->contentItem(), QStringLiteral("Confirm")));
        QTRY_COMPARE(changes, (QStringList{QStringLiteral("tun 0"), QStringLiteral("systemProxy 1")}));
    }

    // Global is applied only once confirmed, and reaches the running core.
    void routingChoiceReachesTheCore() {
        m_world->startApplication();
        QQuickItem* page = root();
        QQuickItem* window = page->window()->contentItem();
        test::tapOn(test::accessibleNamed(test::itemNamed(page, QStringLiteral("routingCard")),
                                          QStringLiteral("Rule")));
        QVERIFY(!test::accessibleNamed(window, QStringLiteral("Routing mode")));
        test::tapOn(test::accessibleNamed(test::itemNamed(page, QStringLiteral("routingCard")),
                                          QStringLiteral("Global")));
        QTRY_VERIFY(test::accessibleNamed(window, QStringLiteral("Routing mode")));
        QVERIFY(test::accessibleNamed(window, QStringLiteral("Global, Switch to")));
        test::tapOn(test::accessibleNamed(window, QStringLiteral("Confirm")));
        QVERIFY(test::waitUntil(
            [&] {
                const QList<json::object> requests = test::recordedRequests(m_world->recordPath());
                return std::any_of(requests.begin(), requests.end(), [](const json::object& request) {
                    return request.at("method") == "updateConfig" &&
                           std::string_view(request.at("data").as_string()).find("\"mode\":\"global\"") !=
                               std::string_view::npos;
                });
            },
            5000));
        QCOMPARE(m_world->store().patchClashConfigProvider.value().mode, Mode::global);
    }

    // The rings run only while the protected home is shown, and a hidden field paints nothing.
    void ripplesPaintOnlyWhileShown() {
        m_world->signIn(test::kPaidAccount);
        m_world->startApplication();
        QQuickItem* page = root();
        QQuickItem* ripples = test::itemNamed(page, QStringLiteral("ripples"));
        test::tapOn(test::itemNamed(page, QStringLiteral("connectButton")));
        QVERIFY(test::waitUntil([&] { return m_world->store().homeVpnEffectiveProtectedProvider.value(); },
                                startLimitMs));
        QTRY_VERIFY(ripples->property("ring0").toDouble() > 0);
        const int painted = ripples->property("paintCount").toInt();
        QTRY_VERIFY(ripples->property("paintCount").toInt() > painted);

        test::itemNamed(page, QStringLiteral("page"))->setVisible(false);
        QTRY_COMPARE(ripples->property("ring0").toDouble(), 0.0);
        // The frame under way when the page was hidden may still draw; none after it.
        QSignalSpy frames(page->window(), &QQuickWindow::frameSwapped);
        page->window()->update();
        QVERIFY(frames.wait(5000));
        const int hidden = ripples->property("paintCount").toInt();
        for (int frame = 0; frame < 10; ++frame) {
            page->window()->update();
            frames.wait(100);
        }
        QCOMPARE(ripples->property("paintCount").toInt(), hidden);
        QCOMPARE(ripples->property("ring1").toDouble(), 0.0);
    }
};

QTEST_MAIN(TestAirportHomeScreen)
#include "tst_airport_home_screen.moc"

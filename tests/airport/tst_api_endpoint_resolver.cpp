// Choosing the panel's base among stand-in panels (one down, one slow, one good, as the cases need):
// the remembered base without probing, a probe pass where the first to answer wins and the rest are
// given up, one pass for concurrent callers, the four-second limit of a pass, and the failover that sends
// a request once more to another base, never a POST that reached the first.

#include "airport/panel_bases.h"
#include "airport/v2board_client.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/panel_failures.h"
#include "support/standin_panel.h"
#include "support/standin_panel_columns.h"
#include "support/started_task.h"
#include "support/temp_home.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using standin_panel::Delivery;
using standin_panel::Fault;
using test::transportError;

namespace {

const QString kPing = QStringLiteral("/guest/comm/ping");
const QString kInfo = QStringLiteral("/user/info");
const QString kNewOrder = QStringLiteral("/user/order/save");

using Panel = std::unique_ptr<test::StandinPanelFixture>;

Panel goodPanel() {
    return std::make_unique<test::StandinPanelFixture>();
}

// Answers the probe never.
Panel slowPanel() {
    // Only the ping stalls, so the panel accepts the connection and its journal can show the
    // probe.
    Panel panel = goodPanel();
    panel->faults().always(kPing, Fault{.delivery = Delivery::stall});
    return panel;
}

// Listens no more.
Panel downPanel() {
    // The panel is started first so that it has an address, then stopped; its base then names a
    // port where connections fail.
    Panel panel = goodPanel();
    panel->stop();
    return panel;
}

std::optional<QString> resolved(ApiEndpointResolver& resolver) {
    return test::await(resolver.resolve());
}

// The account record whatever session the request carries: a repeated request reaches a panel that
// never issued the token.
void answerAccountRecord(test::StandinPanelFixture& panel) {
    // The id 42 is what callers look for to know that the answer came from this fault.
    panel.faults().always(kInfo, Fault{.body = test::q("{'data':{'id':42}}")});
}

} // namespace

class TestApiEndpointResolver : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildSettingLists_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("bases");
        QTest::newRow("semicolons") << "https://a/api/v1;https://b"
                                    << QStringList{"https://a/api/v1", "https://b"};
        // Splitting gives four pieces here; the blanks around the first two are trimmed and the
        // two empty ones after the last address are dropped.
        QTest::newRow("commas and blanks")
            << " https://a , https://b ,," << QStringList{"https://a", "https://b"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void buildSettingLists() {
        QFETCH(QString, setting);
        QFETCH(QStringList, bases);
        QCOMPARE(splitPanelBases(setting), bases);
    }

    void theEnvironmentReplacesTheBuildSetting_data() {
        QTest::addColumn<QByteArray>("environment");
        // None: the build setting's bases.
        QTest::addColumn<std::optional<QStringList>>("bases");
        // The variable replaces the whole list; its addresses are not added to the built ones.
        QTest::newRow("set") << QByteArray("http://127.0.0.1:1;http://127.0.0.1:2")
                             << std::optional(QStringList{"http://127.0.0.1:1", "http://127.0.0.1:2"});
        // A variable holding nothing but blanks counts as not set.
        QTest::newRow("blank") << QByteArray("  ") << std::optional<QStringList>();
    }
    void theEnvironmentReplacesTheBuildSetting() {
        QFETCH(QByteArray, environment);
        QFETCH(std::optional<QStringList>, bases);
        // Read before the variable is changed, so that the blank row has the list it must fall
        // back to.
        const QStringList built = configuredPanelBases();
        qputenv("NELMO_PANEL_BASES", environment);
        const QStringList configured = configuredPanelBases();
        // The variable is removed before the comparison, because a failing QCOMPARE returns at
        // once and would leave it set for the tests after this one.
        qunsetenv("NELMO_PANEL_BASES");
        QCOMPARE(configured, bases.value_or(built));
    }

    // With no candidates a request fails as a connection error, the same kind as an unreachable
    // panel, and the preferences file is not created along the way.
    void noBasesMeansNoBaseAndNoStoredData() {
        test::PanelClientWorld world({});
        QCOMPARE(resolved(world.api.resolver()), std::nullopt);
        const test::StartedTask<V2UserInfo> call(V2boardClient(world.api).getUserInfo(QStringLiteral("t")));
        QVERIFY(call.waitDone());
        QVERIFY(transportError(call.error()));
        QCOMPARE(transportError(call.error())->kind(), NetworkError::Kind::connection);
        QVERIFY(!QFileInfo::exists(world.preferences.path()));
    }

    void storedListedBaseIsUsedWithoutProbing() {
        const Panel down = downPanel();
        const Panel good = goodPanel();
        // The panel that is down comes first in the list, so success shows that the stored base
        // was preferred to the list's order.
        test::PanelClientWorld world({down->base(), good->base()});
        world.preferences.setAirportActiveApiBase(good->base());
        const QString token = good->signIn(QStringLiteral("demo@example.com"));
        QCOMPARE(test::await(V2boardClient(world.api).getUserInfo(token)).email,
                 QStringLiteral("demo@example.com"));
        // No ping at all: a stored base that is still listed goes straight to the real request.
        QCOMPARE(good->journal().count("GET", kPing), 0);
    }

    void storedBaseNoLongerListedIsIgnored() {
        const Panel good = goodPanel();
        test::PanelClientWorld world({good->base()});
        // This address is absent from the list given to the world, so it must not be used, and the
        // single ping below shows that a pass ran instead.
        world.preferences.setAirportActiveApiBase(QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(resolved(world.api.resolver()), good->base());
        QCOMPARE(good->journal().count("GET", kPing), 1);
    }

    void firstToAnswerWinsAndIsStored() {
        const Panel down = downPanel();
        const Panel slow = slowPanel();
        const Panel good = goodPanel();
        // The trailing slash belongs to the case: the base is returned and stored without it, as
        // the next two comparisons require.
        test::PanelClientWorld world({down->base(), slow->base(), good->base() + QStringLiteral("/")});
        QSignalSpy cancelled(&world.api.resolver(), &ApiEndpointResolver::probeCancelled);
        QCOMPARE(resolved(world.api.resolver()), good->base());
        QCOMPARE(world.preferences.getAirportActiveApiBase(), good->base());
        // The slow probe at least was still running (the refused one may have ended before).
        QHash<QString, QString> reasons;
        // Collected by base, since the number of cancelled probes varies with how soon the refused
        // one ends. Each signal carries the base first and the reason second.
        for (const QVariantList& signal : cancelled) {
            reasons.insert(signal.at(0).toString(), signal.at(1).toString());
        }
        QCOMPARE(reasons.value(slow->base()), QStringLiteral("another candidate already won"));
        QVERIFY(!reasons.contains(good->base()));
        // The slow panel sees its probe given up, when the probe got that far.
        QVERIFY(test::waitUntil([&] {
            const auto probe = slow->journal().last(kPing);
            return !probe || probe->aborted;
        }));
    }

    void concurrentResolvesShareOnePass() {
        const Panel good = goodPanel();
        // The delay keeps the first pass running while the second caller arrives; an immediate
        // answer could end the pass before there was anything to share.
        good->faults().always(kPing, Fault{.delay = 100ms});
        test::PanelClientWorld world({good->base()});
        const test::StartedTask<std::optional<QString>> a(world.api.resolver().resolve());
        const test::StartedTask<std::optional<QString>> b(world.api.resolver().resolve());
        QVERIFY(a.waitDone() && b.waitDone());
        QCOMPARE(*a.value(), good->base());
        QCOMPARE(*b.value(), good->base());
        // Two callers and one ping: the second joined the pass under way.
        QCOMPARE(good->journal().count("GET", kPing), 1);
    }

    // The panel client may go while a pass is under way (a sign-out, the end of a test): the probe's
    // late answer must find nothing of it to resume.
    void aResolverThatIsGoneKeepsNoLateAnswer() {
        const Panel late = goodPanel();
        late->faults().always(kPing, Fault{.delay = 100ms});
        test::TempHome home;
        Preferences preferences(home.filePath(QStringLiteral("shared_preferences.json")));
        // The resolver is built on its own here, so that it can be destroyed while the preferences
        // live on and can still be examined.
        auto resolver = std::make_unique<ApiEndpointResolver>(QStringList{late->base()}, preferences);
        const test::StartedTask<std::optional<QString>> resolving(resolver->resolve());
        // The probe has to be at the panel before the resolver goes, so that an answer is truly on
        // its way.
        QVERIFY(test::waitUntil([&] { return late->journal().count("GET", kPing) == 1; }));
        resolver.reset();
        // The wait runs for a full second, ten times the probe's delay, and fails early if the
        // late answer stores a base.
        QVERIFY(!test::waitUntil([&] { return preferences.getAirportActiveApiBase().has_value(); }, 1000));
        // The caller's task stays unfinished: with the resolver gone, nothing resumes it, neither
        // with a base nor with an error.
        QVERIFY(!resolving.isDone());
    }

    void stockPanelWithoutPingCounts() {
        const Panel stock = goodPanel();
        // A 404 to the ping still makes the base usable, as it shows a panel that answers; the 500
        // in the next test does not.
        stock->faults().always(kPing, Fault{.status = 404, .body = test::q("{'message':'Not Found'}")});
        test::PanelClientWorld world({stock->base()});
        QCOMPARE(resolved(world.api.resolver()), stock->base());
    }

    void noneAnsweringGivesNoneAndForgetsTheStoredBase() {
        const Panel failing = goodPanel();
        failing->faults().always(kPing, Fault{.status = 500, .body = test::q("{'message':'x'}")});
        const Panel down = downPanel();
        test::PanelClientWorld world({failing->base(), down->base()});
        // The stored address is not among the candidates, so it takes no part in the pass, yet a
        // pass without a winner clears it.
        world.preferences.setAirportActiveApiBase(QStringLiteral("http://127.0.0.1:2"));
        test::LogCapture log;
        QCOMPARE(resolved(world.api.resolver()), std::nullopt);
        QCOMPARE(world.preferences.getAirportActiveApiBase(), std::nullopt);
        // The two misses are logged with different reasons: a 500 is a bad response, and a port
        // nobody listens on is a connection error.
        QVERIFY(
            log.lines().contains(QStringLiteral("[APP] probe miss %1: bad response").arg(failing->base())));
        QVERIFY(
            log.lines().contains(QStringLiteral("[APP] probe miss %1: connection error").arg(down->base())));
    }

    void passGivesUpAfterFourSeconds() {
        test::VirtualTime time;
        const Panel first = slowPanel();
        const Panel second = slowPanel();
        test::PanelClientWorld world({first->base(), second->base()});
        QSignalSpy cancelled(&world.api.resolver(), &ApiEndpointResolver::probeCancelled);
        const test::StartedTask<std::optional<QString>> resolving(world.api.resolver().resolve());
        // Both probes must have arrived before the clock moves, so that the limit cuts off two
        // running probes.
        QVERIFY(test::waitUntil([&] {
            return first->journal().count("GET", kPing) == 1 && second->journal().count("GET", kPing) == 1;
        }));
        // One millisecond short of the limit the pass must still be open; the 50 ms wait gives an
        // early end the chance to show itself.
        time.advance(3999ms);
        QVERIFY(!test::waitUntil([&] { return resolving.isDone(); }, 50));
        time.advance(1ms);
        QVERIFY(resolving.waitDone());
        QCOMPARE(*resolving.value(), std::nullopt);
        // Neither probe won, so both are cancelled, and both name the limit of the whole pass as
        // the reason.
        QCOMPARE(cancelled.size(), 2);
        for (const QVariantList& signal : cancelled) {
            QCOMPARE(signal.at(1).toString(), QStringLiteral("probe overall timeout"));
        }
    }

    void receiveTimeOutMovesAGetToTheNextBaseOnce() {
        test::VirtualTime time;
        const Panel stalling = goodPanel();
        stalling->faults().always(kInfo, Fault{.delivery = Delivery::stall});
        const Panel good = goodPanel();
        answerAccountRecord(*good);
        test::PanelClientWorld world({stalling->base(), good->base()});
        // Storing the stalling base makes it the first to get the request, without a pass
        // beforehand.
        world.preferences.setAirportActiveApiBase(stalling->base());
        test::LogCapture log;
        const test::StartedTask<V2UserInfo> call(
            V2boardClient(world.api).getUserInfo(QStringLiteral("session")));
        QVERIFY(test::waitUntil([&] { return stalling->journal().count("GET", kInfo) == 1; }));
        // Five seconds bring the request to its receive limit; the panel took it but never
        // answers. A GET may be sent again after that.
        time.advance(5s);
        QVERIFY(call.waitDone());
        QVERIFY(!call.error());
        QCOMPARE(call.value()->id, 42);
        QVERIFY(
            log.lines().contains(QStringLiteral("[APP] ApiEndpointResolver mark dead: ") + stalling->base()));
        // The same request, once, on the base the pass found.
        QCOMPARE(good->journal().count("GET", kInfo), 1);
        // The repeated request has to carry the same session as the first one.
        QCOMPARE(good->journal().last(kInfo)->header("Authorization"), QByteArray("session"));
        // The base just marked dead is left out of the pass that looks for a replacement.
        QCOMPARE(stalling->journal().count("GET", kPing), 0);
        QCOMPARE(world.api.resolver().activeBase(), good->base());
    }

    // The request gets one second chance and no more: the first time-out moves it to the other
    // base, and the second goes to the caller as a time-out.
    void repeatedRequestFailingIsFinal() {
        test::VirtualTime time;
        const Panel first = goodPanel();
        first->faults().always(kInfo, Fault{.delivery = Delivery::stall});
        const Panel second = goodPanel();
        second->faults().always(kInfo, Fault{.delivery = Delivery::stall});
        test::PanelClientWorld world({first->base(), second->base()});
        world.preferences.setAirportActiveApiBase(first->base());
        const test::StartedTask<V2UserInfo> call(
            V2boardClient(world.api).getUserInfo(QStringLiteral("session")));
        QVERIFY(test::waitUntil([&] { return first->journal().count("GET", kInfo) == 1; }));
        time.advance(5s);
        // The second base's waiting time starts with the repeated request, so the clock may move
        // again only after that request has arrived.
        QVERIFY(test::waitUntil([&] { return second->journal().count("GET", kInfo) == 1; }));
        time.advance(5s);
        QVERIFY(call.waitDone());
        QCOMPARE(transportError(call.error())->kind(), NetworkError::Kind::timeout);
        // One request on each panel rules out a return to the first base after the second has
        // failed.
        QCOMPARE(first->journal().count("GET", kInfo), 1);
        QCOMPARE(second->journal().count("GET", kInfo), 1);
    }

    void answersAreNeverRepeated_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("403") << 403;
    }
    // An error status is still an answer from a working panel. It goes to the caller as an error,
    // and the base stays active.
    void answersAreNeverRepeated() {
        QFETCH(int, status);
        const Panel first = goodPanel();
        first->faults().always(kInfo, Fault{.status = status, .body = test::q("{'message':'no'}")});
        const Panel second = goodPanel();
        test::PanelClientWorld world({first->base(), second->base()});
        world.preferences.setAirportActiveApiBase(first->base());
        const test::StartedTask<V2UserInfo> call(
            V2boardClient(world.api).getUserInfo(QStringLiteral("session")));
        QVERIFY(call.waitDone());
        QVERIFY(call.error());
        // The journal is empty altogether, so the other panel received neither the request nor a
        // ping.
        QVERIFY(second->journal().entries().isEmpty());
        QCOMPARE(world.api.resolver().activeBase(), first->base());
    }

    void postThatReachedThePanelIsNotRepeated_data() {
        QTest::addColumn<Delivery>("delivery");
        QTest::newRow("no answer in time") << Delivery::stall;
        QTest::newRow("closed without answer") << Delivery::close;
    }
    // Once the panel has received the POST, it may have saved the order even though no answer came
    // back. Sending it elsewhere could order twice, so the error goes to the caller.
    void postThatReachedThePanelIsNotRepeated() {
        QFETCH(Delivery, delivery);
        test::VirtualTime time;
        const Panel failing = goodPanel();
        failing->faults().always(kNewOrder, Fault{.delivery = delivery});
        const Panel good = goodPanel();
        test::PanelClientWorld world({failing->base(), good->base()});
        world.preferences.setAirportActiveApiBase(failing->base());
        const test::StartedTask<QString> order(V2boardClient(world.api).createOrder(
            QStringLiteral("session"), QStringLiteral("month_price"), 1));
        QVERIFY(test::waitUntil([&] { return failing->journal().count("POST", kNewOrder) == 1; }));
        // The stalling row needs these five seconds to reach its limit; in the other row the
        // closed connection ends the call.
        time.advance(5s);
        QVERIFY(order.waitDone());
        QVERIFY(transportError(order.error()));
        QCOMPARE(failing->journal().count("POST", kNewOrder), 1);
        QCOMPARE(good->journal().count("POST", kNewOrder), 0);
    }

    // A connection that fails outright has carried no request, so even a POST may go to another
    // base. Here the login meets the stopped panel first and then succeeds on the good one.
    void postThatNeverLeftGoesToTheNextBase() {
        const Panel down = downPanel();
        const Panel good = goodPanel();
        test::PanelClientWorld world({down->base(), good->base()});
        world.preferences.setAirportActiveApiBase(down->base());
        const QString token = test::await(V2boardClient(world.api).login(QStringLiteral("demo@example.com"),
                                                                         QStringLiteral("password123")));
        // The good panel knows the token, so it was this panel that issued it.
        QVERIFY(good->store().sessionAccount(token));
        QCOMPARE(good->journal().count("POST", QStringLiteral("/passport/auth/login")), 1);
    }

    void singleBaseComesBackAfterATimeOut() {
        test::VirtualTime time;
        const Panel only = goodPanel();
        // Queued once, the stall hits the first request only, and the next one gets the panel's
        // normal answer.
        only->faults().queue(kInfo, Fault{.delivery = Delivery::stall});
        test::PanelClientWorld world({only->base()});
        world.preferences.setAirportActiveApiBase(only->base());
        const QString token = only->signIn(QStringLiteral("demo@example.com"));
        const test::StartedTask<V2UserInfo> failing(V2boardClient(world.api).getUserInfo(token));
        QVERIFY(test::waitUntil([&] { return only->journal().count("GET", kInfo) == 1; }));
        time.advance(5s);
        QVERIFY(failing.waitDone());
        // With no other base to move to, the caller sees the original time-out.
        QCOMPARE(transportError(failing.error())->kind(), NetworkError::Kind::timeout);

        // The base answers again: the next call finds it instead of "no available endpoint".
        QCOMPARE(test::await(V2boardClient(world.api).getUserInfo(token)).email,
                 QStringLiteral("demo@example.com"));
        // After the successful call the base is the stored one again, so a failure does not shut
        // out the only candidate.
        QCOMPARE(world.preferences.getAirportActiveApiBase(), only->base());
    }
};

QTEST_GUILESS_MAIN(TestApiEndpointResolver)
#include "tst_api_endpoint_resolver.moc"

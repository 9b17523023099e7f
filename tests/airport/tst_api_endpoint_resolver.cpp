// Choosing the panel's base: the remembered one without probing, a probe pass where the first to
// answer wins and the rest are given up, one pass for concurrent callers, and the failover that sends a
// request once more to another base, never a POST that reached the first. Three panels stand in for
// the deployment: one down, one slow, one good.

#include "airport/panel_bases.h"
#include "airport/panel_transport_error.h"
#include "airport/v2board_client.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/panel_failures.h"
#include "support/recording_http_server.h"
#include "support/started_task.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using test::failureOf;
using test::isSessionExpired;
using test::transportError;
using namespace std::chrono_literals;
using Reply = test::RecordingHttpServer::Reply;

namespace {

const QString kPing = QStringLiteral("/guest/comm/ping");
const QString kCallerToken = QStringLiteral("session");
const QByteArray kUserInfo = test::q("{'data':{'id':42,'email':'a@b.c'}}");

// A panel that answers the probe and the account record.
std::unique_ptr<test::RecordingHttpServer> panel(Reply ping = Reply::json(test::q("{'data':'pong'}"))) {
    auto server = std::make_unique<test::RecordingHttpServer>();
    server->on(kPing, std::move(ping));
    server->on(QStringLiteral("/user/info"), Reply::json(kUserInfo));
    return server;
}

// A base nobody listens on.
QString downBase() {
    test::RecordingHttpServer closed;
    return closed.base();
}

std::optional<QString> resolved(ApiEndpointResolver& resolver) {
    return test::await(resolver.resolve());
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
        QTest::newRow("commas and blanks")
            << " https://a , https://b ,," << QStringList{"https://a", "https://b"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void buildSettingLists() {
        QFETCH(QString, setting);
        QFETCH(QStringList, bases);
        QCOMPARE(splitPanelBases(setting), bases);
    }

    void noBasesMeansNoBaseAndNoStoredData() {
        test::PanelClientWorld world({});
        QCOMPARE(resolved(world.api.resolver()), std::nullopt);
        const test::StartedTask<V2UserInfo> call(V2boardClient(world.api).getUserInfo(kCallerToken));
        QVERIFY(call.waitDone());
        QVERIFY(transportError(call.error()));
        QCOMPARE(transportError(call.error())->kind(), NetworkError::Kind::connection);
        QVERIFY(!QFileInfo::exists(world.preferences.path()));
    }

    void storedListedBaseIsUsedWithoutProbing() {
        const auto good = panel();
        test::PanelClientWorld world({downBase(), good->base()});
        world.preferences.setAirportActiveApiBase(good->base());
        QCOMPARE(test::await(V2boardClient(world.api).getUserInfo(kCallerToken)).id, 42);
        QCOMPARE(good->count(kPing), 0);
    }

    void storedBaseNoLongerListedIsIgnored() {
        const auto good = panel();
        test::PanelClientWorld world({good->base()});
        world.preferences.setAirportActiveApiBase(QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(resolved(world.api.resolver()), good->base());
        QCOMPARE(good->count(kPing), 1);
    }

    void firstToAnswerWinsAndIsStored() {
        const auto down = downBase();
        const auto slow = panel(Reply::hold());
        const auto good = panel();
        test::PanelClientWorld world({down, slow->base(), good->base() + QStringLiteral("/")});
        QSignalSpy cancelled(&world.api.resolver(), &ApiEndpointResolver::probeCancelled);
        test::LogCapture log;
        QCOMPARE(resolved(world.api.resolver()), good->base());
        QCOMPARE(world.preferences.getAirportActiveApiBase(), good->base());
        // The slow probe at least was still running (the refused one may have ended before).
        QHash<QString, QString> reasons;
        for (const QVariantList& signal : cancelled) {
            reasons.insert(signal.at(0).toString(), signal.at(1).toString());
        }
        QCOMPARE(reasons.value(slow->base()), QStringLiteral("another candidate already won"));
        QVERIFY(!reasons.contains(good->base()));
        // The slow panel sees its probe given up (when it got that far).
        QVERIFY(test::waitUntil([&] { return slow->openCount() == 0; }));
        QVERIFY(!log.lines().contains(QStringLiteral("[APP] probe miss %1: timeout").arg(slow->base())));
    }

    void concurrentResolvesShareOnePass() {
        const auto good = panel(Reply::json("{}").after(100));
        test::PanelClientWorld world({good->base()});
        const test::StartedTask<std::optional<QString>> a(world.api.resolver().resolve());
        const test::StartedTask<std::optional<QString>> b(world.api.resolver().resolve());
        QVERIFY(a.waitDone() && b.waitDone());
        QCOMPARE(*a.value(), good->base());
        QCOMPARE(*b.value(), good->base());
        QCOMPARE(good->count(kPing), 1);
    }

    void stockPanelWithoutPingCounts() {
        test::RecordingHttpServer stock;
        test::PanelClientWorld world({stock.base()});
        // Unknown routes answer 404 here, as on a stock panel.
        QCOMPARE(resolved(world.api.resolver()), stock.base());
    }

    void noneAnsweringGivesNoneAndForgetsTheStoredBase() {
        const auto failing = panel(Reply::json(test::q("{'message':'x'}"), 500));
        const QString down = downBase();
        test::PanelClientWorld world({failing->base(), down});
        world.preferences.setAirportActiveApiBase(QStringLiteral("http://127.0.0.1:2"));
        test::LogCapture log;
        QCOMPARE(resolved(world.api.resolver()), std::nullopt);
        QCOMPARE(world.preferences.getAirportActiveApiBase(), std::nullopt);
        QVERIFY(
            log.lines().contains(QStringLiteral("[APP] probe miss %1: bad response").arg(failing->base())));
        QVERIFY(log.lines().contains(QStringLiteral("[APP] probe miss %1: connection error").arg(down)));
    }

    void passGivesUpAfterFourSeconds() {
        test::VirtualTime time;
        const auto first = panel(Reply::hold());
        const auto second = panel(Reply::hold());
        test::PanelClientWorld world({first->base(), second->base()});
        QSignalSpy cancelled(&world.api.resolver(), &ApiEndpointResolver::probeCancelled);
        const test::StartedTask<std::optional<QString>> resolving(world.api.resolver().resolve());
        QVERIFY(test::waitUntil([&] { return first->count(kPing) == 1 && second->count(kPing) == 1; }));
        time.advance(3999ms);
        QVERIFY(!test::waitUntil([&] { return resolving.isDone(); }, 50));
        time.advance(1ms);
        QVERIFY(resolving.waitDone());
        QCOMPARE(*resolving.value(), std::nullopt);
        QCOMPARE(cancelled.size(), 2);
        for (const QVariantList& signal : cancelled) {
            QCOMPARE(signal.at(1).toString(), QStringLiteral("probe overall timeout"));
        }
    }

    void receiveTimeOutMovesAGetToTheNextBaseOnce() {
        test::VirtualTime time;
        const auto stalling = panel();
        stalling->on(QStringLiteral("/user/info"), Reply::hold());
        const auto good = panel();
        test::PanelClientWorld world({stalling->base(), good->base()});
        world.preferences.setAirportActiveApiBase(stalling->base());
        test::LogCapture log;
        const test::StartedTask<V2UserInfo> call(V2boardClient(world.api).getUserInfo(kCallerToken));
        QVERIFY(test::waitUntil([&] { return stalling->count(QStringLiteral("/user/info")) == 1; }));
        time.advance(5s);
        QVERIFY(call.waitDone());
        QVERIFY(!call.error());
        QCOMPARE(call.value()->id, 42);
        QVERIFY(
            log.lines().contains(QStringLiteral("[APP] ApiEndpointResolver mark dead: ") + stalling->base()));
        // The same request, once, on the base the pass found.
        QCOMPARE(good->count(QStringLiteral("/user/info")), 1);
        const test::RecordedRequest& repeated = good->journal().last();
        QCOMPARE(repeated.header("Authorization"), kCallerToken.toUtf8());
        QCOMPARE(stalling->count(kPing), 0);
        QCOMPARE(world.api.resolver().activeBase(), good->base());
    }

    void repeatedRequestFailingIsFinal() {
        test::VirtualTime time;
        const auto first = panel();
        first->on(QStringLiteral("/user/info"), Reply::hold());
        const auto second = panel();
        second->on(QStringLiteral("/user/info"), Reply::hold());
        test::PanelClientWorld world({first->base(), second->base()});
        world.preferences.setAirportActiveApiBase(first->base());
        const test::StartedTask<V2UserInfo> call(V2boardClient(world.api).getUserInfo(kCallerToken));
        QVERIFY(test::waitUntil([&] { return first->count(QStringLiteral("/user/info")) == 1; }));
        time.advance(5s);
        QVERIFY(test::waitUntil([&] { return second->count(QStringLiteral("/user/info")) == 1; }));
        time.advance(5s);
        QVERIFY(call.waitDone());
        QCOMPARE(transportError(call.error())->kind(), NetworkError::Kind::timeout);
        QCOMPARE(first->count(QStringLiteral("/user/info")), 1);
        QCOMPARE(second->count(QStringLiteral("/user/info")), 1);
    }

    void answersAreNeverRepeated_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("403") << 403;
    }
    void answersAreNeverRepeated() {
        QFETCH(int, status);
        const auto first = panel();
        first->on(QStringLiteral("/user/info"), Reply::json(test::q("{'message':'no'}"), status));
        const auto second = panel();
        test::PanelClientWorld world({first->base(), second->base()});
        world.preferences.setAirportActiveApiBase(first->base());
        const test::StartedTask<V2UserInfo> call(V2boardClient(world.api).getUserInfo(kCallerToken));
        QVERIFY(call.waitDone());
        QVERIFY(call.error());
        QCOMPARE(second->journal().size(), 0);
        QCOMPARE(world.api.resolver().activeBase(), first->base());
    }

    void postThatReachedTheServerIsNotRepeated() {
        test::VirtualTime time;
        const auto stalling = panel();
        stalling->on(QStringLiteral("/user/order/save"), Reply::hold());
        const auto good = panel();
        good->on(QStringLiteral("/user/order/save"), Reply::json(test::q("{'data':'T1'}")));
        test::PanelClientWorld world({stalling->base(), good->base()});
        world.preferences.setAirportActiveApiBase(stalling->base());
        const test::StartedTask<QString> order(
            V2boardClient(world.api).createOrder(kCallerToken, QStringLiteral("month_price"), 1));
        QVERIFY(test::waitUntil([&] { return stalling->count(QStringLiteral("/user/order/save")) == 1; }));
        time.advance(5s);
        QVERIFY(order.waitDone());
        QCOMPARE(transportError(order.error())->kind(), NetworkError::Kind::timeout);
        QCOMPARE(good->count(QStringLiteral("/user/order/save")), 0);
    }

    void postThatNeverLeftGoesToTheNextBase() {
        const QString down = downBase();
        const auto good = panel();
        good->on(QStringLiteral("/user/order/save"), Reply::json(test::q("{'data':'T1'}")));
        test::PanelClientWorld world({down, good->base()});
        world.preferences.setAirportActiveApiBase(down);
        QCOMPARE(
            test::await(V2boardClient(world.api).createOrder(kCallerToken, QStringLiteral("month_price"), 1)),
            QStringLiteral("T1"));
        QCOMPARE(good->count(QStringLiteral("/user/order/save")), 1);
    }

    void singleBaseComesBackAfterATimeOut() {
        test::VirtualTime time;
        const auto only = panel();
        only->on(QStringLiteral("/user/info"), Reply::hold());
        test::PanelClientWorld world({only->base()});
        world.preferences.setAirportActiveApiBase(only->base());
        const test::StartedTask<V2UserInfo> failing(V2boardClient(world.api).getUserInfo(kCallerToken));
        QVERIFY(test::waitUntil([&] { return only->count(QStringLiteral("/user/info")) == 1; }));
        time.advance(5s);
        QVERIFY(failing.waitDone());
        QCOMPARE(transportError(failing.error())->kind(), NetworkError::Kind::timeout);

        // The base answers again: the next call finds it instead of "no available endpoint".
        only->on(QStringLiteral("/user/info"), Reply::json(kUserInfo));
        QCOMPARE(test::await(V2boardClient(world.api).getUserInfo(kCallerToken)).id, 42);
        QCOMPARE(world.preferences.getAirportActiveApiBase(), only->base());
    }
};

QTEST_GUILESS_MAIN(TestApiEndpointResolver)
#include "tst_api_endpoint_resolver.moc"

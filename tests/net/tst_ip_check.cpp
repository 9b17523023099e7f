/*
 * Runs Request::checkIp against local servers that stand for the IP services, to pin down how
 * several answers become one result. The first usable answer wins and the remaining connections
 * are closed. When no service delivers, the result is still a success but without data, and only
 * cancelling gives an error. Each test builds its servers, turns their ports into settings with
 * settingsFor, and awaits the check.
 */
#include "net/request.h"
#include "support/free_port.h"
#include "support/json_quotes.h"
#include "support/raw_http_server.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <vector>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

using Server = test::RawHttpServer;

// The address and country here are the ones the winning result is compared with.
const QByteArray goodBody = test::q("{'ip':'203.0.113.7','country_code':'NL'}");

// The six ways a service fails besides a time-out.
std::vector<std::unique_ptr<Server>> sixFailing() {
    std::vector<std::unique_ptr<Server>> servers;
    // Carries the good body on purpose: the answer must be rejected for its status alone.
    servers.push_back(std::make_unique<Server>(Server::response(404, goodBody)));
    servers.push_back(std::make_unique<Server>(Server::response(500, "{}")));
    servers.push_back(std::make_unique<Server>(Server::response(200, "")));
    servers.push_back(std::make_unique<Server>(Server::response(200, "not json")));
    // Valid JSON with an address but no country_code, which is not enough for an IpInfo.
    servers.push_back(std::make_unique<Server>(Server::response(200, test::q("{'ip':'1.2.3.4'}"))));
    servers.push_back(std::make_unique<Server>(Server::response(204, "")));
    return servers;
}

// Builds one service entry per server, in order, each parsed by fromCountryCodeJson. The settings
// hold just the port numbers, so the caller must keep the servers alive until the check is done.
// The default of 10 s is long enough that a silent server does not time out during the tests that
// expect another outcome.
IpCheckSettings settingsFor(const std::vector<std::unique_ptr<Server>>& servers,
                            std::chrono::milliseconds timeout = 10s) {
    IpCheckSettings settings{.services = {}, .timeout = timeout};
    for (const auto& server : servers) {
        settings.services.append(
            {QStringLiteral("http://127.0.0.1:%1/json").arg(server->port()), &IpInfo::fromCountryCodeJson});
    }
    return settings;
}

} // namespace

class TestIpCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goodAnswerWinsBeforeOrAfterTheFailures_data() {
        QTest::addColumn<int>("goodDelayMs");
        QTest::newRow("first") << 0;
        // At 300 ms the six failures have normally arrived already, so the check must go on
        // waiting for the seventh service. With 0 the good answer competes with them.
        QTest::newRow("after the failures") << 300;
    }
    void goodAnswerWinsBeforeOrAfterTheFailures() {
        QFETCH(int, goodDelayMs);
        auto servers = sixFailing();
        servers.push_back(std::make_unique<Server>(Server::response(200, goodBody), goodDelayMs));
        Request request({}, {}, settingsFor(servers));
        const Result<IpInfo> result = test::await(request.checkIp());
        QCOMPARE(result, Result<IpInfo>::success({QStringLiteral("203.0.113.7"), QStringLiteral("NL")}));
    }

    void browserUserAgentIsSent() {
        std::vector<std::unique_ptr<Server>> servers;
        servers.push_back(std::make_unique<Server>(Server::response(200, goodBody)));
        Request request({}, {}, settingsFor(servers));
        test::await(request.checkIp());
        // The trailing \r\n ends the match at the end of the header line, so nothing may follow
        // the browser's name.
        QVERIFY(
            servers.front()->received().contains("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64) "
                                                 "AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
                                                 "Safari/537.36\r\n"));
    }

    void allFailingIsSuccessWithoutData() {
        auto servers = sixFailing();
        servers.push_back(std::make_unique<Server>(std::nullopt)); // never answers: times out
        // The short time-out lets the silent seventh server count as failed after 300 ms instead
        // of 10 s.
        Request request({}, {}, settingsFor(servers, 300ms));
        const Result<IpInfo> result = test::await(request.checkIp());
        QVERIFY(result.isSuccess());
        QCOMPARE(result.data, std::nullopt);
    }

    void unreachableServicesFail() {
        IpCheckSettings settings;
        // Uses ports on which no server is started, so the failure happens at connecting and not
        // in an answer. The outcome is the same as for bad answers: success without data.
        for (int i = 0; i < 7; ++i) {
            settings.services.append(
                {QStringLiteral("http://127.0.0.1:%1/").arg(test::freePort()), &IpInfo::fromCcJson});
        }
        Request request({}, {}, settings);
        const Result<IpInfo> result = test::await(request.checkIp());
        QVERIFY(result.isSuccess());
        QCOMPARE(result.data, std::nullopt);
    }

    void slowServicesAreAbortedOnceOneAnswers() {
        std::vector<std::unique_ptr<Server>> servers;
        for (int i = 0; i < 6; ++i) {
            servers.push_back(std::make_unique<Server>(std::nullopt));
        }
        // The 100 ms delay gives the six silent servers time to be connected first; the loop below
        // needs one connection on each.
        servers.push_back(std::make_unique<Server>(Server::response(200, goodBody), 100));
        Request request({}, {}, settingsFor(servers));
        QElapsedTimer elapsed;
        elapsed.start();
        const Result<IpInfo> result = test::await(request.checkIp());
        QVERIFY(result.data.has_value());
        QVERIFY(elapsed.elapsed() < 5000); // well before the 10 s of the silent ones
        for (int i = 0; i < 6; ++i) {
            // Waits because a server notices the closed connection only some time after checkIp
            // has finished. A connectionCount of 1 proves the service was really asked, and an
            // openCount of 0 that its request was dropped.
            QVERIFY(test::waitUntil(
                [&] { return servers[i]->connectionCount() == 1 && servers[i]->openCount() == 0; }));
        }
    }

    void cancelledCheckGivesCancelled() {
        std::vector<std::unique_ptr<Server>> servers;
        for (int i = 0; i < 7; ++i) {
            servers.push_back(std::make_unique<Server>(std::nullopt));
        }
        Request request({}, {}, settingsFor(servers));
        auto cancel = std::make_shared<CancelToken>();
        // The lambda holds its own share of the token, so the token is alive when the timer fires.
        // At 100 ms all seven services are still silent and far from their 10 s time-out.
        QTimer::singleShot(100, [cancel] { cancel->cancel(); });
        const Result<IpInfo> result = test::await(request.checkIp(cancel));
        // Cancelling must stay distinguishable from "no service answered", which is a success
        // without data.
        QCOMPARE(result, Result<IpInfo>::error(QStringLiteral("cancelled")));
    }
};

QTEST_GUILESS_MAIN(TestIpCheck)
#include "tst_ip_check.moc"

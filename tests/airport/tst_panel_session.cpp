// The panel's refusal of the session token: one sign-out for any number of refused calls, none for a
// guest call or for the refusal of a token that is no longer the stored one, and a new sign-out for the
// next session.

#include "airport/v2board_client.h"
#include "support/json_quotes.h"
#include "support/panel_client_world.h"
#include "support/panel_failures.h"
#include "support/recording_http_server.h"
#include "support/started_task.h"
#include "support/wait.h"

#include <QTest>
#include <vector>

using namespace nelmo;
using test::failureOf;
using test::isSessionExpired;
using test::transportError;
using Reply = test::RecordingHttpServer::Reply;

namespace {

const QString kFirstToken = QStringLiteral("first-session");
const QString kSecondToken = QStringLiteral("second-session");

// The logouts the panel was told, by the token each carried.
QList<QByteArray> logoutTokens(const test::RecordingHttpServer& server) {
    QList<QByteArray> tokens;
    for (const test::RecordedRequest& request : server.journal()) {
        if (request.path == u"/user/logout") {
            tokens.append(request.header("Authorization").value_or("(none)"));
        }
    }
    return tokens;
}

} // namespace

class TestPanelSession : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RecordingHttpServer> m_server;
    std::unique_ptr<test::PanelClientWorld> m_world;
    int m_signOuts = 0;

    // A sign-out as the airport's does it: the panel told, the token dropped.
    QCoro::Task<void> signOut() {
        ++m_signOuts;
        if (const std::optional<QString> token = m_world->api.session().token()) {
            auto telling = V2boardClient(m_world->api).logout(*token);
            co_await telling;
        }
        m_world->api.session().setToken(std::nullopt);
    }

private Q_SLOTS:
    void init() {
        m_server = std::make_unique<test::RecordingHttpServer>();
        m_server->on(QStringLiteral("/guest/comm/ping"), Reply::json(test::q("{'data':'pong'}")));
        m_server->on(QStringLiteral("/user/info"),
                     Reply::json(test::q("{'message':'Not logged in or login has expired'}"), 403));
        // A refusal of the logout itself starts nothing more.
        m_server->on(QStringLiteral("/user/logout"), Reply::json(test::q("{'message':'expired'}"), 403));
        m_world = std::make_unique<test::PanelClientWorld>(QStringList{m_server->base()});
        m_signOuts = 0;
        m_world->api.session().setSignOut([this] { return signOut(); });
        m_world->tokens.setToken(kFirstToken);
    }
    void cleanup() {
        m_world.reset();
        m_server.reset();
    }

    void tenRefusedCallsSignOutOnce() {
        std::vector<test::StartedTask<V2UserInfo>> calls;
        for (int i = 0; i < 10; ++i) {
            calls.emplace_back(V2boardClient(m_world->api).getUserInfo(kFirstToken));
        }
        for (const auto& call : calls) {
            QVERIFY(call.waitDone());
            QVERIFY(isSessionExpired(call.error()));
        }
        QVERIFY(test::waitUntil(
            [&] { return m_world->signInShown == 1 && !m_world->api.session().isExpiring(); }));
        QCOMPARE(m_server->count(QStringLiteral("/user/info")), 10);
        QCOMPARE(logoutTokens(*m_server), QList<QByteArray>{kFirstToken.toUtf8()});
        QCOMPARE(m_signOuts, 1);
        QCOMPARE(m_world->tokens.token(), std::nullopt);

        // The next session ends the same way, once more.
        m_world->tokens.setToken(kSecondToken);
        const test::StartedTask<V2UserInfo> next(V2boardClient(m_world->api).getUserInfo(kSecondToken));
        QVERIFY(next.waitDone());
        QVERIFY(isSessionExpired(next.error()));
        QVERIFY(test::waitUntil([&] { return m_world->signInShown == 2; }));
        QCOMPARE(logoutTokens(*m_server), (QList<QByteArray>{kFirstToken.toUtf8(), kSecondToken.toUtf8()}));
    }

    void lateRefusalOfAnOldSessionSignsNobodyOut() {
        m_server->on(QStringLiteral("/user/info"),
                     Reply::json(test::q("{'message':'expired'}"), 401).after(300));
        const test::StartedTask<V2UserInfo> oldCall(V2boardClient(m_world->api).getUserInfo(kFirstToken));
        QVERIFY(test::waitUntil([&] { return m_server->count(QStringLiteral("/user/info")) == 1; }));
        // A new sign-in while the old call waits for its answer.
        m_world->tokens.setToken(kSecondToken);
        QVERIFY(oldCall.waitDone());
        QVERIFY(isSessionExpired(oldCall.error()));
        QVERIFY(!test::waitUntil([&] { return m_signOuts > 0; }, 200));
        QCOMPARE(m_world->tokens.token(), kSecondToken);
        QCOMPARE(m_world->signInShown, 0);
        QVERIFY(logoutTokens(*m_server).isEmpty());
    }

    void guestRefusalIsNoSessionMatter() {
        m_server->on(QStringLiteral("/passport/auth/login"),
                     Reply::json(test::q("{'message':'Incorrect email or password'}"), 403));
        const test::StartedTask<QString> login(
            V2boardClient(m_world->api).login(QStringLiteral("a@b.c"), QStringLiteral("pw")));
        QVERIFY(login.waitDone());
        QVERIFY(login.error() && !isSessionExpired(login.error()));
        QVERIFY(!test::waitUntil([&] { return m_signOuts > 0; }, 200));
        QCOMPARE(m_world->tokens.token(), kFirstToken);
    }

    void failingSignOutStillShowsSignIn() {
        m_world->api.session().setSignOut([]() -> QCoro::Task<void> {
            throw std::runtime_error("database closed");
            co_return;
        });
        const test::StartedTask<V2UserInfo> call(V2boardClient(m_world->api).getUserInfo(kFirstToken));
        QVERIFY(call.waitDone());
        QVERIFY(test::waitUntil([&] { return m_world->signInShown == 1; }));
        QVERIFY(!m_world->api.session().isExpiring());
    }
};

QTEST_GUILESS_MAIN(TestPanelSession)
#include "tst_panel_session.moc"

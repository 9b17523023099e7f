// The panel's refusal of the session token, as the stand-in panel refuses a token it revoked: one
// sign-out for any number of refused calls, none for a guest call or for the refusal of a token that is
// no longer the stored one, and a new sign-out for the next session.

#include "airport/v2board_client.h"
#include "support/json_quotes.h"
#include "support/panel_client_world.h"
#include "support/panel_failures.h"
#include "support/standin_panel.h"
#include "support/started_task.h"
#include "support/wait.h"

#include <QTest>
#include <vector>

using namespace nelmo;
using standin_panel::Fault;
using test::failureOf;
using test::isSessionExpired;
using test::transportError;

namespace {

const QString kSessionEmail = QStringLiteral("demo@example.com");
const QString kUserInfoPath = QStringLiteral("/user/info");

// The logouts the panel was told, by the token each carried.
QList<QByteArray> logoutTokens(standin_panel::Journal& journal) {
    QList<QByteArray> tokens;
    for (const standin_panel::JournalEntry& entry : journal.entries()) {
        if (entry.path == u"/user/logout") {
            tokens.append(entry.header("Authorization"));
        }
    }
    return tokens;
}

} // namespace

class TestPanelSession : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StandinPanelFixture> m_panel;
    std::unique_ptr<test::PanelClientWorld> m_world;
    QString m_session;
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

    // A session the panel no longer accepts, stored as the signed-in one.
    QString refusedSession() {
        const QString token = m_panel->signIn(kSessionEmail);
        m_panel->store().revokeSession(token);
        m_world->tokens.setToken(token);
        return token;
    }

private Q_SLOTS:
    void init() {
        m_panel = std::make_unique<test::StandinPanelFixture>();
        m_world = std::make_unique<test::PanelClientWorld>(QStringList{m_panel->base()});
        m_signOuts = 0;
        m_world->api.session().setSignOut([this] { return signOut(); });
        m_session = refusedSession();
    }
    void cleanup() {
        m_world.reset();
        m_panel.reset();
    }

    void tenRefusedCallsSignOutOnce() {
        std::vector<test::StartedTask<V2UserInfo>> calls;
        for (int i = 0; i < 10; ++i) {
            calls.emplace_back(V2boardClient(m_world->api).getUserInfo(m_session));
        }
        for (const auto& call : calls) {
            QVERIFY(call.waitDone());
            QVERIFY(isSessionExpired(call.error()));
        }
        QVERIFY(test::waitUntil(
            [&] { return m_world->signInShown == 1 && !m_world->api.session().isExpiring(); }));
        QCOMPARE(m_panel->journal().count("GET", kUserInfoPath), 10);
        // The refused token told the panel once; the panel's refusal of that logout started nothing more.
        QCOMPARE(logoutTokens(m_panel->journal()), QList<QByteArray>{m_session.toUtf8()});
        QCOMPARE(m_signOuts, 1);
        QCOMPARE(m_world->tokens.token(), std::nullopt);

        // The next session ends the same way, once more.
        const QString next = refusedSession();
        const test::StartedTask<V2UserInfo> call(V2boardClient(m_world->api).getUserInfo(next));
        QVERIFY(call.waitDone());
        QVERIFY(isSessionExpired(call.error()));
        QVERIFY(test::waitUntil([&] { return m_world->signInShown == 2; }));
        QCOMPARE(logoutTokens(m_panel->journal()), (QList<QByteArray>{m_session.toUtf8(), next.toUtf8()}));
    }

    void lateRefusalOfAnOldSessionSignsNobodyOut() {
        m_panel->faults().queue(kUserInfoPath, Fault{.status = 401,
                                                     .body = test::q("{'message':'expired'}"),
                                                     .delay = std::chrono::milliseconds(300)});
        const test::StartedTask<V2UserInfo> oldCall(V2boardClient(m_world->api).getUserInfo(m_session));
        QVERIFY(test::waitUntil([&] { return m_panel->journal().count("GET", kUserInfoPath) == 1; }));
        // A new sign-in while the old call waits for its answer.
        const QString newSession = m_panel->signIn(kSessionEmail);
        m_world->tokens.setToken(newSession);
        QVERIFY(oldCall.waitDone());
        QVERIFY(isSessionExpired(oldCall.error()));
        QVERIFY(!test::waitUntil([&] { return m_signOuts > 0; }, 200));
        QCOMPARE(m_world->tokens.token(), newSession);
        QCOMPARE(m_world->signInShown, 0);
        QVERIFY(logoutTokens(m_panel->journal()).isEmpty());
    }

    void guestRefusalIsNoSessionMatter() {
        m_panel->faults().queue(
            QStringLiteral("/passport/auth/login"),
            Fault{.status = 403, .body = test::q("{'message':'Incorrect email or password'}")});
        const test::StartedTask<QString> login(
            V2boardClient(m_world->api).login(kSessionEmail, QStringLiteral("pw")));
        QVERIFY(login.waitDone());
        QVERIFY(login.error() && !isSessionExpired(login.error()));
        QVERIFY(!test::waitUntil([&] { return m_signOuts > 0; }, 200));
        QCOMPARE(m_world->tokens.token(), m_session);
    }

    void failingSignOutStillShowsSignIn() {
        m_world->api.session().setSignOut([]() -> QCoro::Task<void> {
            throw std::runtime_error("database closed");
            co_return;
        });
        const test::StartedTask<V2UserInfo> call(V2boardClient(m_world->api).getUserInfo(m_session));
        QVERIFY(call.waitDone());
        QVERIFY(test::waitUntil([&] { return m_world->signInShown == 1; }));
        QVERIFY(!m_world->api.session().isExpiring());
    }
};

QTEST_GUILESS_MAIN(TestPanelSession)
#include "tst_panel_session.moc"

// The standalone stand-in keeps its state between runs, as a real panel does: an account registered, its
// session and its order are still there after a restart; a run with a scenario alone keeps nothing.

#include "support/free_port.h"
#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace nelmo;
using test::q;

// The slots share one port and one temporary home, so a program must have ended before the next
// one starts.
class TestStateKept : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    // Must stay declared before m_origin, whose initializer reads it: members are initialized in
    // order of declaration.
    const quint16 m_port = test::freePort();
    const QByteArray m_origin = "http://127.0.0.1:" + QByteArray::number(m_port);

    QString statePath() const { return m_home.filePath(QStringLiteral("panel-state.json")); }
    QUrl url(const QByteArray& path) const { return QUrl(QString::fromLatin1(m_origin + path)); }

    // The program once it listens; its first lines are read up to its address.
    void start(QProcess& program, const QStringList& options) {
        // The port is added to whatever options the caller gives, so a restarted program answers
        // at the same address.
        program.start(QStringLiteral(NELMO_BIN_DIR "/standin-panel"),
                      options + QStringList{QStringLiteral("--port"), QString::number(m_port)});
        QVERIFY(test::waitUntil([&] {
            return program.readAll().contains("stand-in panel at") || program.state() == QProcess::NotRunning;
        }));
        // The wait above ends on the address line or on an exit; this tells the two apart.
        QCOMPARE(program.state(), QProcess::Running);
    }
    static void stop(QProcess& program) {
        program.terminate();
        // Waiting for the end releases the port and finishes the program's work on its state file
        // before another run opens it.
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 0);
    }

private Q_SLOTS:
    void accountsSessionsAndOrdersOutliveARestart() {
        const QStringList options{QStringLiteral("--state"), statePath()};
        // Declared outside the block because the second run uses the token issued in the first.
        QString token;
        {
            QProcess program;
            start(program, options);
            const auto registered =
                test::panelCall("POST", url("/passport/auth/register"),
                                q("{'email': 'new@example.com', 'password': 'password123'}"));
            QCOMPARE(registered.status, 200);
            token = registered.textAt("/data/auth_data");
            // Orders with the token from the registration, so the order belongs to the new
            // account.
            const auto ordered = test::panelCall("POST", url("/user/order/save"),
                                                 q("{'plan_id': 1, 'period': 'month_price'}"), token);
            QCOMPARE(ordered.status, 200);
            stop(program);
        }
        QProcess program;
        start(program, options);
        // There is no new sign-in: the old token has to be accepted, which shows that the session
        // was kept along with the account.
        const auto info = test::panelCall("GET", url("/user/info"), {}, token);
        QCOMPARE(info.status, 200);
        QCOMPARE(info.textAt("/data/email"), QStringLiteral("new@example.com"));
        const auto orders = test::panelCall("GET", url("/user/order/fetch"), {}, token);
        QCOMPARE(orders.textAt("/data/0/plan_id"), QStringLiteral("1"));
        stop(program);
    }

    void aScenarioAloneKeepsNothing() {
        const QString defaultPath =
            qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/standin-panel/state.json");
        QProcess program;
        // A path starting with ":/" is a Qt resource, so this scenario comes from inside the
        // program and not from disk.
        start(program, {QStringLiteral("--scenario"), QStringLiteral(":/standin-panel/scenarios/demo.json")});
        QCOMPARE(test::panelCall("GET", url("/guest/comm/ping")).status, 200);
        stop(program);
        // Checked after the stop, so that a state file written on exit would be found too.
        QVERIFY(!QFile::exists(defaultPath));
    }
};

QTEST_GUILESS_MAIN(TestStateKept)
#include "tst_state_kept.moc"

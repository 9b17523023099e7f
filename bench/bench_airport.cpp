// The airport's two paths that scale: restoring the local rules kept from a sign-out into the new
// profile (the payload read, then every rule written and linked in one transaction, timed from the main
// thread with the hop to the database worker), and one endpoint probe pass over five local panels.
#include "airport/api_endpoint_resolver.h"
#include "airport/preserved_local_rules.h"
#include "event_loop_spin.h"
#include "models/profile.h"
#include "qt_benchmark_main.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "storage/preferences.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace nelmo;

namespace {

constexpr qint64 kNewProfileId = 1;

QCoro::Task<bool> completion(QCoro::Task<void> task) {
    co_await std::move(task);
    co_return true;
}

// Runs a task without a result to its end, bounded in time.
void finish(QCoro::Task<void> task, int limitMs) {
    bench::run(completion(std::move(task)), limitMs);
}

QString payloadOf(int count) {
    PreservedLocalRules preserved{.overwriteType = OverwriteType::standard};
    for (int i = 0; i < count; ++i) {
        preserved.rules.append(Rule{.id = 9'007'199'254'740'993 + i,
                                    .value = QStringLiteral("DOMAIN-SUFFIX,site%1.example,Proxy").arg(i),
                                    .order = QStringLiteral("a%1").arg(i, 6, 10, QChar(u'0'))});
    }
    return encodePreservedLocalRules(preserved);
}

// A fresh database holding only the new profile.
std::unique_ptr<Database> freshDatabase(const QString& path) {
    QFile::remove(path);
    auto database = std::make_unique<Database>(path);
    Profile profile;
    profile.id = kNewProfileId;
    profile.autoUpdateDuration = std::chrono::hours(24);
    finish(database->profilesDao().setAll({profile}), 10'000);
    return database;
}

void BM_RestorePreservedRules(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("database.sqlite"));
    const QString payload = payloadOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto database = freshDatabase(path);
        state.ResumeTiming();
        const PreservedLocalRules preserved = *parsePreservedLocalRules(payload);
        finish(database->rulesDao().putAllProfileAddedRules(kNewProfileId, preserved.rules), 60'000);
        state.PauseTiming();
        finish(database->close(), 10'000);
        database.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RestorePreservedRules)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A panel on 127.0.0.1 that answers every request at once with status 200, or never.
class LocalPanel {
public:
    explicit LocalPanel(bool answers) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, answers] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answers] {
                    if (socket->readAll().contains("\r\n\r\n") && answers) {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                      "2\r\nConnection: close\r\n\r\n{}");
                        socket->disconnectFromHost();
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

// One probe pass over five bases: every base answering, or only the last one (the others hold their
// probe until the winner gives them up).
void BM_ProbeFiveBases(benchmark::State& state) {
    const bool allAnswer = state.range(0) == 1;
    std::vector<std::unique_ptr<LocalPanel>> panels;
    QStringList bases;
    for (int i = 0; i < 5; ++i) {
        panels.push_back(std::make_unique<LocalPanel>(allAnswer || i == 4));
        bases.append(panels.back()->base());
    }
    QTemporaryDir dir;
    Preferences preferences(dir.filePath(QStringLiteral("shared_preferences.json")));
    for (auto _ : state) {
        ApiEndpointResolver resolver(bases, preferences);
        const auto winner = bench::run(resolver.resolve(), 10'000);
        if (!winner || !*winner) {
            state.SkipWithError("no base answered");
            break;
        }
        state.PauseTiming();
        preferences.setAirportActiveApiBase(std::nullopt);
        bench::spinUntil([] { return false; }, 5);
        state.ResumeTiming();
    }
    state.SetLabel(allAnswer ? "all answer" : "one answers, four hold");
}
BENCHMARK(BM_ProbeFiveBases)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_BENCHMARK_MAIN()

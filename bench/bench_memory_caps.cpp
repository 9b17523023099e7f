// Peak memory of the readers that take what a server or the core sends, against senders that never
// stop: a panel answer that never ends, one of 1 GiB with its length announced, one that drips a byte at
// a time; a subscription that never ends and announces no length; a line of the core that never ends.
// Each case reports the growth of the peak resident memory above the resident memory before it
// ("peak_MiB"), that growth as a share of the reader's cap ("of_cap", to stay at most 1.25) and how long
// it took to fail ("failed_after_s"). The servers run on a thread of their own and never hold more than
// a few chunks unsent (support/flood_server.h), so the growth is the reader's.
#include "airport/panel_transport.h"
#include "core/service/reply_reader.h"
#include "net/request.h"
#include "qt_benchmark_main.h"
#include "support/flood_server.h"
#include "support/peak_memory.h"
#include "support/wait.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qsizetype kChunk = 64 * 1024;
using test::FloodServer;
using Flood = FloodServer::Flood;

void report(benchmark::State& state, double peakMiB, double capMiB, double seconds) {
    state.counters["peak_MiB"] = peakMiB;
    state.counters["of_cap"] = peakMiB / capMiB;
    state.counters["failed_after_s"] = seconds;
}

void panelAnswer(benchmark::State& state, Flood flood) {
    for (auto _ : state) {
        const FloodServer server(flood);
        QNetworkAccessManager manager;
        QElapsedTimer clock;
        bool failed = false;
        const double peak = test::peakGrowthMiB([&] {
            clock.start();
            try {
                test::await(sendPanelRequest(manager, server.base(),
                                             {.path = QStringLiteral("/user/plan/fetch")}, {5s, 5s}),
                            60'000);
            } catch (const NetworkError&) {
                failed = true;
            } catch (const std::runtime_error&) {
                // Still waiting after a minute.
            }
        });
        if (!failed) {
            state.SkipWithError("the panel call did not fail within a minute");
        }
        report(state, peak, double(TransportLimits::defaultMaxBodyBytes) / kMiB,
               double(clock.elapsed()) / 1000);
    }
}

void BM_PanelEndlessAnswer(benchmark::State& state) {
    panelAnswer(state, Flood::endlessChunks);
}
void BM_PanelGiBAnswer(benchmark::State& state) {
    panelAnswer(state, Flood::announcedGiB);
}
void BM_PanelDrippingAnswer(benchmark::State& state) {
    panelAnswer(state, Flood::drip);
}

void BM_SubscriptionEndlessChunks(benchmark::State& state) {
    for (auto _ : state) {
        const FloodServer server(Flood::endlessChunks);
        Request request;
        QElapsedTimer clock;
        bool tooLarge = false;
        const double peak = test::peakGrowthMiB([&] {
            clock.start();
            try {
                test::await(request.getFileResponseForUrl(server.base() + QStringLiteral("/sub")), 120'000);
            } catch (const NetworkError& error) {
                tooLarge = error.kind() == NetworkError::Kind::tooLarge;
            } catch (const std::runtime_error&) {
                // Still running after two minutes.
            }
        });
        if (!tooLarge) {
            state.SkipWithError("the download was not stopped at its limit");
        }
        report(state, peak, double(DownloadLimits::defaultMaxBodyBytes) / kMiB,
               double(clock.elapsed()) / 1000);
    }
}

// A line of the core without an end, in the socket's pieces, until the reader gives up on it; `head` is
// what the line starts with (a reply that looks right, or junk).
void coreLine(benchmark::State& state, const QByteArray& head) {
    for (auto _ : state) {
        QElapsedTimer clock;
        bool overflowed = false;
        const double peak = test::peakGrowthMiB([&] {
            clock.start();
            ReplyReader reader;
            reader.read(head);
            const QByteArray piece(kChunk, 'x');
            for (qint64 fed = 0; fed < 2 * kMaxCoreLineBytes && !reader.overflowed(); fed += kChunk) {
                reader.read(piece);
            }
            overflowed = reader.overflowed();
        });
        if (!overflowed) {
            state.SkipWithError("the line was not refused");
        }
        report(state, peak, double(kMaxCoreLineBytes) / kMiB, double(clock.elapsed()) / 1000);
    }
}

void BM_CoreEndlessJunkLine(benchmark::State& state) {
    coreLine(state, "x");
}
void BM_CoreEndlessReplyLine(benchmark::State& state) {
    coreLine(state, R"({"id":"1","method":"getConfig","code":0,"data":")");
}

} // namespace

BENCHMARK(BM_PanelEndlessAnswer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PanelGiBAnswer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PanelDrippingAnswer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SubscriptionEndlessChunks)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_CoreEndlessJunkLine)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_CoreEndlessReplyLine)->Iterations(1)->Unit(benchmark::kSecond);

NELMO_QT_BENCHMARK_MAIN()

// Soak of the update loop against the stand-in core: 600 passes (ten minutes of loop time on a clock
// running 60 times faster) of the run time and the traffic tasks through the real link, with the core's
// traffic listener on. Reports the resident and the heap memory at the start and the end (the drift), how
// many passes ran and the most passes ever in flight at once (the loop must never run two).
//
// The link drops each request's entry as soon as it is answered; one that gets no answer stays until its
// time-out (180 s) has passed, on the wall clock, so the accelerated run shortens the time-out by the same
// factor. It measures after a warm-up.
#include "common/timer_source.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "event_loop_spin.h"
#include "process_memory.h"
#include "state/runtime_state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>

using namespace nelmo;
using namespace nelmo::bench;
using namespace std::chrono_literals;

namespace {

constexpr int kFactor = 60;
constexpr int kPasses = 600;
// Passes until the link's table and the bounded lists have reached their steady size: 10 s of wall time.
constexpr int kWarmUpPasses = 10 * kFactor;

// Time that runs kFactor times faster than the wall clock: the loop's one-second rest lasts 1/kFactor s.
class AcceleratedTime final : public TimerSource {
public:
    AcceleratedTime()
        : m_origin(DateTime::now()) {
        m_clock.start();
        installTimerSource(this);
    }
    ~AcceleratedTime() override {
        installTimerSource(nullptr);
        for (auto& [id, timer] : m_timers) {
            delete timer.first;
        }
    }

    DateTime now() const override {
        return m_origin.addMicroseconds(m_clock.nsecsElapsed() / 1000 * kFactor);
    }

    TimerId start(std::chrono::milliseconds delay, std::function<void()> callback) override {
        const TimerId id = ++m_lastId;
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [this, id] {
            const auto found = m_timers.find(id);
            if (found == m_timers.end()) {
                return;
            }
            const auto fire = std::move(found->second.second);
            found->second.first->deleteLater();
            m_timers.erase(found);
            fire();
        });
        timer->start(delay / kFactor);
        m_timers.emplace(id, std::make_pair(timer, std::move(callback)));
        return id;
    }

    void cancel(TimerId id) override {
        const auto found = m_timers.find(id);
        if (found != m_timers.end()) {
            found->second.first->deleteLater();
            m_timers.erase(found);
        }
    }

private:
    DateTime m_origin;
    QElapsedTimer m_clock;
    TimerId m_lastId = 0;
    std::map<TimerId, std::pair<QTimer*, std::function<void()>>> m_timers;
};

void finish(QCoro::Task<void> task, int limitMs) {
    bool done = false;
    auto runner = [&]() -> QCoro::Task<void> {
        co_await task;
        done = true;
    };
    auto running = runner();
    spinUntil([&] { return done; }, limitMs);
}

void BM_UpdateLoopSoak(benchmark::State& state) {
    CoreEventManager events;
    CoreServiceOptions options;
    options.socketPath = makeUnixSocketPath();
    options.events = &events;
    options.timings.requestTimeout = CoreServiceTimings().requestTimeout / kFactor;
    CoreService service(options);
    if (!preloadCore(service, state)) {
        return;
    }
    CoreController core(service);
    RuntimeState store(CheckIp{});
    AcceleratedTime time;
    GlobalState loop;

    int passes = 0;
    int inFlight = 0;
    int maxInFlight = 0;
    // The loop's two tasks as the set-up hands them over: the run time, then the traffic figures.
    const UpdateTask runTime = [&]() -> QCoro::Task<void> {
        maxInFlight = std::max(maxInFlight, ++inFlight);
        const qint64 since = time.now().millisecondsSinceEpoch() - loop.startTime->millisecondsSinceEpoch();
        store.runTimeProvider.set(since);
        co_return;
    };
    const UpdateTask traffic = [&]() -> QCoro::Task<void> {
        auto current = core.getTraffic(false);
        store.trafficsProvider.addTraffic(co_await current);
        auto total = core.getTotalTraffic(false);
        store.totalTrafficProvider.set(co_await total);
        --inFlight;
        ++passes;
    };

    qint64 startKb = 0;
    qint64 endKb = 0;
    size_t startHeap = 0;
    size_t endHeap = 0;
    for (auto _ : state) {
        finish(loop.handleStart(core, {runTime, traffic}), 5000);
        // Warm-up: the first passes fill the bounded traffic list and the allocator's pools.
        spinUntil([&] { return passes >= kWarmUpPasses; }, 60'000);
        startKb = residentKiB();
        startHeap = mallinfo2().uordblks;
        spinUntil([&] { return passes >= kWarmUpPasses + kPasses; }, 600'000);
        endKb = residentKiB();
        endHeap = mallinfo2().uordblks;
        finish(loop.handleStop(core), 5000);
    }
    state.counters["passes"] = passes;
    state.counters["max_passes_in_flight"] = maxInFlight;
    state.counters["rss_start_kb"] = double(startKb);
    state.counters["rss_end_kb"] = double(endKb);
    state.counters["rss_drift_kb"] = double(endKb - startKb);
    state.counters["heap_drift_kb"] = (double(endHeap) - double(startHeap)) / 1024;
    run(service.destroy(), 5000);
}
BENCHMARK(BM_UpdateLoopSoak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once

// Set-ups never overlap: one runs, at most one waits. A request made while a set-up runs joins the
// waiting one, whose flags are merged so that it covers every request it absorbed (forced when any was,
// silent only when all were, every start hook kept); since a set-up reads its inputs when it begins,
// the waiting one ends with the configuration of the latest inputs.

#include "common/completer.h"

#include <QCoroTask>
#include <functional>
#include <optional>
#include <vector>

namespace nelmo {

struct SetupRequest {
    bool force = false;
    // Runs right after the set-up's request to the core has been sent.
    std::function<void()> preloadInvoke;
    bool silence = false;
};

// `force` wins, `silence` needs both, the hooks run in the order they were asked for.
SetupRequest mergeSetupRequests(const SetupRequest& waiting, const SetupRequest& next);

class SetupQueue {
public:
    using Runner = std::function<QCoro::Task<void>(SetupRequest)>;

    explicit SetupQueue(Runner runner)
        : m_runner(std::move(runner)) {}
    SetupQueue(const SetupQueue&) = delete;
    SetupQueue& operator=(const SetupQueue&) = delete;

    // Completes (or fails, with the runner's error) when the set-up that took the request in has ended.
    QCoro::Task<void> submit(SetupRequest request);
    // Completes once no set-up runs or waits.
    QCoro::Task<void> idle();
    bool isBusy() const { return m_running; }
    // Whether a set-up is waiting behind the running one.
    bool hasWaiting() const { return m_waiting.has_value(); }

private:
    struct Waiting {
        SetupRequest request;
        Completer<bool> done;
    };

    QCoro::Task<void> drain(SetupRequest first, Completer<bool> done);

    Runner m_runner;
    bool m_running = false;
    std::optional<Waiting> m_waiting;
    std::vector<Completer<bool>> m_idle;
};

} // namespace nelmo

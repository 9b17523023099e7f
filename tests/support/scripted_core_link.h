/*
 * Plays the core behind CoreHandlerInterface. An invoke records its action in `sent`, runs onSend,
 * waits on `hold` if there is one, and only then looks in `replies`, so a reply scripted by onSend
 * or during the wait still counts. The other calls finish at once, without touching `sent` or
 * `replies`.
 */
#pragma once

// A core link whose replies a test scripts: it records every action sent and answers from a table (none
// for a method without a reply), optionally holding every answer until released.

#include "core/interface/core_handler_interface.h"
#include "core/service/one_shot.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace nelmo::test {

struct SentAction {
    ActionMethod method;
    json::value data;
    std::optional<std::chrono::milliseconds> timeout;
};

class ScriptedCoreLink : public CoreHandlerInterface {
public:
    bool connected = true;
    std::chrono::milliseconds lastConnectWait{0};
    QList<SentAction> sent;
    std::map<ActionMethod, ActionResult> replies;
    std::function<void(const SentAction&)> onSend;
    std::optional<OneShot<bool>> hold;

    // Replaces an earlier reply for the method; invoke copies it without removing it, so it serves
    // repeated calls.
    void reply(ActionMethod method, json::value data, ResultType code = ResultType::success) {
        replies[method] = ActionResult{method, std::move(data), QStringLiteral("id"), code};
    }
    int sentCount(ActionMethod method) const {
        return int(std::count_if(sent.begin(), sent.end(),
                                 [method](const SentAction& action) { return action.method == method; }));
    }

    QCoro::Task<std::optional<ActionResult>>
    invoke(ActionMethod method, json::value data, std::optional<std::chrono::milliseconds> timeout) override {
        // QCoro tasks start eagerly, so the action is recorded before invoke returns to its
        // caller, even when the answer is held.
        sent.append({method, std::move(data), timeout});
        if (onSend) {
            // The callback's reference points into `sent` and is good only until that list
            // changes.
            onSend(sent.last());
        }
        if (hold) {
            auto released = hold->wait();
            co_await released;
        }
        const auto found = replies.find(method);
        if (found == replies.end()) {
            co_return std::nullopt;
        }
        co_return std::optional<ActionResult>(found->second);
    }
    QCoro::Task<QString> preload() override { co_return QString(); }
    QCoro::Task<bool> shutdown(bool) override { co_return true; }
    QCoro::Task<bool> destroy() override { co_return true; }
    bool isCompleted() const override { return connected; }
    // Answers with `connected` without waiting; the limit is only kept in lastConnectWait.
    QCoro::Task<bool> waitConnected(std::chrono::milliseconds limit) override {
        lastConnectWait = limit;
        co_return connected;
    }
};

} // namespace nelmo::test

#pragma once

// What the running application keeps outside the state container: the start-up marks, the update
// loop's timer and tasks, the package information and the script evaluation; and the user feedback
// the controller gives, over the interface's bridge. One instance per process, reached through
// globalState().

#include "common/date_time.h"
#include "common/json.h"
#include "common/package_info.h"
#include "common/timer_source.h"
#include "controller/user_feedback.h"
#include "models/common_message.h"
#include "models/core_facing_state.h"

#include <QCoroTask>
#include <QList>
#include <QRgb>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

class CoreController;
class InterfaceBridge;

// One task of the update loop: an operation without arguments that completes later.
using UpdateTask = std::function<QCoro::Task<void>()>;

class GlobalState : public UserFeedback {
public:
    // Pre-release marker, cleared by start-up.
    bool isPre = true;
    // This build's (start-up hands the same name and version to Qt); the source of the application's
    // User-Agent.
    PackageInfo packageInfo = PackageInfo::ofThisBuild();
    // The desktop's accent colour, or the application's own when the desktop gives none.
    QRgb accentColor = 0xFFFF7E5F;
    // Whether the first start or apply of the start sequence is still to run.
    bool needInitStatus = true;
    // When the running state began; none while stopped.
    std::optional<DateTime> startTime;
    // The pending one-shot timer of the update loop (on the timer seam); none while no pass waits.
    std::optional<TimerId> updateTimer;
    // The tasks of the update loop.
    QList<UpdateTask> updateTasks;
    // Where dialogs, messages and status messages go; none until the interface is up.
    InterfaceBridge* interfaceBridge = nullptr;
    // The set-up inputs applied last.
    std::optional<SetupState> lastSetupState;

    // Runs the script's `main` on `config` and gives the map it returns. When `config` has no
    // "proxy-providers" (or null), an empty map is put there first, in the caller's map itself. The
    // map is written out for the script on a worker, which has it meanwhile: the caller leaves it alone
    // until the task ends (it is back, unchanged, before the script runs). The script runs on a worker
    // thread with a fresh engine, bounded in time and memory; fails with ScriptError carrying the
    // engine's text.
    QCoro::Task<json::object> handleEvaluate(const QString& script, json::object& config);

    // The update loop (update_loop.cpp): while the proxy runs, one pass of the tasks, one after another,
    // then a second of rest before the next pass. At most one pass runs and at most one timer waits at
    // any time; a failing task is logged and the loop goes on until it is stopped.
    //
    // Marks the start (an earlier start stays), starts the core's traffic listener, then the loop with
    // the given tasks; completes without waiting for the pass.
    QCoro::Task<void> handleStart(CoreController& core, QList<UpdateTask> tasks);
    // Clears the start, stops the core's traffic listener and the loop; a running pass arms no timer.
    QCoro::Task<void> handleStop(CoreController& core);
    // Runs a pass unless one is running or waiting; given tasks replace the list unless a timer waits.
    // Completes after the pass it started, if any.
    QCoro::Task<void> startUpdateTasks(std::optional<QList<UpdateTask>> tasks = std::nullopt);
    // One pass over a copy of the task list; completes when every task has.
    QCoro::Task<void> executorUpdateTask();
    // Calls off the waiting timer and keeps a running pass from arming the next.
    void stopUpdateTasks();
    // Whether a start is marked and lies before now.
    bool isStart() const;
    // Whether a pass is running right now.
    bool isPassRunning() const { return m_passRunning; }

    // UserFeedback through the interface's bridge (user_feedback.cpp).
    QCoro::Task<std::optional<bool>> showMessage(QString message, bool cancelable = true,
                                                 std::optional<QString> title = std::nullopt) override;
    void showNotifier(const QString& text) override;
    QCoro::Task<std::optional<bool>> showAllUpdatingMessagesDialog(QList<UpdatingMessage> messages) override;
    // A text to enter (see InterfaceBridge::showInputDialog); none when dismissed or while no interface
    // is up.
    QCoro::Task<std::optional<QString>> showInputDialog(QString title, QString value = {},
                                                        bool obscureText = false, QString message = {});

private:
    void armUpdateTimer();

    bool m_passRunning = false;
    // Whether the loop is meant to go on after the running pass (false once stopped).
    bool m_loopWanted = false;
};

GlobalState& globalState();

} // namespace nelmo

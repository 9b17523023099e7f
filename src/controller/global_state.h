#pragma once

// What the running application keeps outside the state container: the start-up marks, the update
// loop's timer and tasks, the package information and the script evaluation. One instance per process,
// reached through globalState().

#include "common/date_time.h"
#include "common/json.h"
#include "common/package_info.h"
#include "models/core_facing_state.h"

#include <QCoroTask>
#include <QList>
#include <QRgb>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

class GlobalState {
public:
    // Pre-release marker, cleared by start-up.
    bool isPre = true;
    // Set once at start-up; the source of the application's User-Agent.
    PackageInfo packageInfo;
    // The desktop's accent colour, or the application's own when the desktop gives none.
    QRgb accentColor = 0xFFFF7E5F;
    // Whether the first start or apply of the start sequence is still to run.
    bool needInitStatus = true;
    // When the running state began; none while stopped.
    std::optional<DateTime> startTime;
    // The pending one-shot timer of the update loop.
    std::unique_ptr<QTimer> updateTimer;
    // The tasks of the update loop.
    QList<std::function<QCoro::Task<void>()>> updateTasks;
    // The set-up inputs applied last.
    std::optional<SetupState> lastSetupState;

    // Runs the script's `main` on `config` and gives the map it returns. When `config` has no
    // "proxy-providers" (or null), an empty map is put there first, in the caller's map itself. The
    // script runs on a worker thread with a fresh engine, bounded in time and memory; fails with
    // ScriptError carrying the engine's text.
    QCoro::Task<json::object> handleEvaluate(const QString& script, json::object& config);
};

GlobalState& globalState();

} // namespace nelmo

/*
 * Applies and undoes the desktop's proxy settings by running commands, one batch at a time. turnOn
 * and turnOff both go through request, which keeps at most one waiting batch, and drain runs
 * batches until none waits. Before the desktop is changed, the user's settings are saved to
 * m_savedPath together with the port applied. switchOff restores them if the desktop still points
 * at that port, then deletes the file. A batch that fails is logged and answered with false.
 */
#include "desktop/system_proxy.h"

#include "common/common_print.h"
#include "storage/file_ext.h"

#include <QFile>
#include <QProcessEnvironment>

namespace nelmo {

DesktopEnvironment DesktopEnvironment::current() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    DesktopEnvironment result;
    if (environment.contains("HOME")) {
        result.home = environment.value("HOME");
    }
    result.family =
        desktopFamily(environment.value("XDG_CURRENT_DESKTOP"), environment.value("KDE_SESSION_VERSION"));
    return result;
}

QCoro::Task<bool> SystemProxy::turnOn(SystemProxyTarget target) {
    // Remembered for a later turnOff that names no port, and for the leftover check in switchOn.
    m_lastPort = target.port;
    auto requesting = request({.target = std::move(target), .ownPort = std::nullopt});
    co_return co_await requesting;
}

QCoro::Task<bool> SystemProxy::turnOff(std::optional<int> port) {
    if (port) {
        m_lastPort = port;
    }
    auto requesting = request({.target = std::nullopt, .ownPort = m_lastPort});
    co_return co_await requesting;
}

QCoro::Task<bool> SystemProxy::request(Wanted wanted) {
    if (!m_waiting) {
        m_waiting.emplace();
    }
    // Replaces the wish of a batch that has not started, so the latest one counts. If on, off and
    // on arrive while a batch runs, one further batch follows, and all three callers get its
    // result.
    m_waiting->wanted = std::move(wanted);
    // Copied out first, because drain starts at once and empties m_waiting.
    const Completer<bool> done = m_waiting->done;
    if (!m_running) {
        drain();
    }
    auto answer = done.future();
    co_return co_await answer;
}

QCoro::Task<void> SystemProxy::drain() {
    m_running = true;
    while (m_waiting) {
        Waiting batch = std::move(*m_waiting);
        // Moving the value out leaves the optional engaged, so without this reset the loop would
        // not end. Emptying it before the batch runs also makes a request that arrives meanwhile
        // open a new batch instead of joining the running one.
        m_waiting.reset();
        bool result = false;
        // An exception becomes a false answer. If it escaped, m_running would stay true and no
        // later request would start drain again.
        try {
            auto running = runBatch(std::move(batch.wanted));
            result = co_await running;
        } catch (const std::exception& error) {
            commonPrint().log(QStringLiteral("system proxy: ") + QString::fromUtf8(error.what()),
                              LogLevel::warning);
        }
        batch.done.complete(result);
    }
    m_running = false;
}

QCoro::Task<bool> SystemProxy::runBatch(Wanted wanted) {
    // Lives in this coroutine's frame, since switchOn and switchOff hold it by reference while
    // they are suspended.
    const DesktopEnvironment environment = m_environment();
    if (!environment.home) {
        commonPrint().log("system proxy: HOME is not set", LogLevel::warning);
        co_return false;
    }
    if (wanted.target) {
        auto switching = switchOn(environment, *wanted.target);
        co_return co_await switching;
    }
    auto switching = switchOff(environment, wanted.ownPort);
    co_return co_await switching;
}

QCoro::Task<bool> SystemProxy::switchOn(const DesktopEnvironment& environment,
                                        const SystemProxyTarget& target) {
    std::optional<DesktopProxySnapshot> saved = loadSaved();
    // A snapshot of this family is kept as it is: the desktop may already show this process's
    // proxy, and reading it again would save that as the user's own setting.
    if (!saved || saved->family != environment.family) {
        auto reading = readSettings(environment);
        const std::optional<QList<DesktopProxySetting>> current = co_await reading;
        if (!current) {
            // What cannot be saved is not changed.
            co_return false;
        }
        // A leftover of a run that kept nothing (an older version's) is no setting of the user's.
        const bool leftover = m_lastPort && pointsAtOwnPort(environment.family, *current, *m_lastPort);
        // With no snapshot, m_lastPort 7890 and a desktop already pointing at 7890, the settings
        // are stored with the proxy switched off. An appliedPort of 0 differs from a real port, so
        // the check below writes the new snapshot.
        saved = DesktopProxySnapshot{.family = environment.family,
                                     .settings = leftover ? withProxySwitchedOff(environment.family, *current)
                                                          : *current,
                                     .appliedPort = 0};
    }
    if (saved->appliedPort != target.port) {
        // Saved before any command runs, so a run that ends in between still leaves what is needed
        // to restore. A snapshot with 7890 is rewritten for a target of 7891 and left alone for
        // 7890.
        saved->appliedPort = target.port;
        if (!save(*saved)) {
            co_return false;
        }
    }
    auto running = runCommands(systemProxyOnCommands(environment.family, *environment.home, target));
    co_return co_await running;
}

QCoro::Task<bool> SystemProxy::switchOff(const DesktopEnvironment& environment, std::optional<int> ownPort) {
    const std::optional<DesktopProxySnapshot> saved = loadSaved();
    if (saved && saved->family == environment.family) {
        // The saved port wins over the caller's: with 7890 in the file and 7891 passed, the
        // desktop is checked for 7890.
        ownPort = saved->appliedPort;
    }
    // With neither a matching snapshot nor a known port there is nothing to recognise as this
    // process's own, so leaving the desktop alone counts as success.
    if (!ownPort) {
        co_return true;
    }
    auto reading = readSettings(environment);
    const std::optional<QList<DesktopProxySetting>> current = co_await reading;
    if (!current) {
        co_return false;
    }
    bool result = true;
    // A desktop that points elsewhere gets no commands, and result stays true.
    if (pointsAtOwnPort(environment.family, *current, *ownPort)) {
        auto running = runCommands(
            saved && saved->family == environment.family
                ? desktopProxyRestoreCommands(environment.family, *environment.home, saved->settings)
                : systemProxyOffCommands(environment.family, *environment.home));
        result = co_await running;
    }
    // Put back, or changed by the user since: either way the desktop's settings are the user's again.
    if (result && saved) {
        // Skipped after a failed restore, so a later turnOff can try again from the same file.
        forgetSaved();
    }
    co_return result;
}

QCoro::Task<std::optional<QList<DesktopProxySetting>>>
SystemProxy::readSettings(const DesktopEnvironment& environment) {
    // Holds one output per command, in the order of the commands; a single failure gives up the
    // whole read instead of passing on a partial list.
    QList<QByteArray> outputs;
    for (const Command& command : desktopProxyReadCommands(environment.family, *environment.home)) {
        auto running = m_runner.run(command);
        const CommandOutcome outcome = co_await running;
        if (!outcome.succeeded()) {
            commonPrint().log(QStringLiteral("system proxy: cannot read the desktop's settings: %1 exited %2")
                                  .arg(describeCommand(command))
                                  .arg(outcome.exitCode),
                              LogLevel::warning);
            co_return std::nullopt;
        }
        outputs.append(outcome.standardOutput);
    }
    std::optional<QList<DesktopProxySetting>> settings =
        readDesktopProxySettings(environment.family, outputs);
    if (!settings) {
        commonPrint().log("system proxy: the desktop's settings do not read", LogLevel::warning);
    }
    co_return settings;
}

QCoro::Task<bool> SystemProxy::runCommands(QList<Command> commands) {
    bool allSucceeded = true;
    for (const Command& command : commands) {
        auto running = m_runner.run(command);
        const CommandOutcome outcome = co_await running;
        // A program that does not start ends the run, while one that exits with an error only
        // turns the final result false.
        if (!outcome.started) {
            commonPrint().log("system proxy: cannot run " + command.program, LogLevel::warning);
            co_return false;
        }
        if (!outcome.succeeded()) {
            // The remaining settings are still worth writing; the failure is reported all the same.
            commonPrint().log(QStringLiteral("system proxy: %1 exited %2: %3")
                                  .arg(describeCommand(command))
                                  .arg(outcome.exitCode)
                                  .arg(QString::fromUtf8(outcome.standardError)),
                              LogLevel::warning);
            allSucceeded = false;
        }
    }
    co_return allSucceeded;
}

// A missing file and an unreadable one both give nullopt, but only the second is logged. switchOn
// then takes a new snapshot, and switchOff falls back to the port it was given.
std::optional<DesktopProxySnapshot> SystemProxy::loadSaved() const {
    QFile file(m_savedPath);
    if (!file.exists()) {
        return std::nullopt;
    }
    try {
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(file.errorString().toStdString());
        }
        return DesktopProxySnapshot::fromJson(parseJson(file.readAll()));
    } catch (const std::exception& error) {
        commonPrint().log(QStringLiteral("system proxy: the saved desktop settings do not read: ") +
                              QString::fromUtf8(error.what()),
                          LogLevel::warning);
        return std::nullopt;
    }
}

// A false result makes switchOn stop before it runs any command.
bool SystemProxy::save(const DesktopProxySnapshot& snapshot) const {
    try {
        FileExt::safeWriteAsBytes(m_savedPath, serializeJson(snapshot.toJson()),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    } catch (const FileError& error) {
        commonPrint().log(QStringLiteral("system proxy: the desktop's settings cannot be saved, so they stay "
                                         "as they are: ") +
                              QString::fromUtf8(error.what()),
                          LogLevel::warning);
        return false;
    }
}

void SystemProxy::forgetSaved() const {
    QFile::remove(m_savedPath);
}

} // namespace nelmo

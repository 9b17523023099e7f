#pragma once

// Writes the desktop's proxy settings. Requests run one batch at a time in the order asked, so a
// switch-off (also the one on exit) can never be overtaken by the tail of an earlier switch-on; while
// a batch runs, newer requests replace the waiting one, since only the last wanted state matters.

#include "common/completer.h"
#include "desktop/command_runner.h"
#include "desktop/system_proxy_commands.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

// What the commands depend on, read at each batch: HOME, XDG_CURRENT_DESKTOP and KDE_SESSION_VERSION.
struct DesktopEnvironment {
    std::optional<QString> home;
    DesktopFamily family = DesktopFamily::gnome;

    static DesktopEnvironment current();
};

class SystemProxy {
public:
    using EnvironmentSource = std::function<DesktopEnvironment()>;

    explicit SystemProxy(CommandRunner& runner, EnvironmentSource environment = &DesktopEnvironment::current)
        : m_runner(runner)
        , m_environment(std::move(environment)) {}

    // True when every command ran and exited 0. A request replaced while waiting answers with the
    // result of the batch that replaced it.
    QCoro::Task<bool> turnOn(SystemProxyTarget target);
    QCoro::Task<bool> turnOff();

private:
    // Absent: switched off.
    using Wanted = std::optional<SystemProxyTarget>;
    struct Waiting {
        Wanted wanted;
        Completer<bool> done;
    };

    QCoro::Task<bool> request(Wanted wanted);
    QCoro::Task<void> drain();
    QCoro::Task<bool> runBatch(Wanted wanted);

    CommandRunner& m_runner;
    EnvironmentSource m_environment;
    std::optional<Waiting> m_waiting;
    bool m_running = false;
};

} // namespace nelmo

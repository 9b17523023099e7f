#pragma once

// Writes the desktop's proxy settings. Requests run one batch at a time in the order asked, so a
// switch-off (also the one on exit) can never be overtaken by the tail of an earlier switch-on; while
// a batch runs, newer requests replace the waiting one, since only the last wanted state matters.
//
// The desktop's settings are the user's: before the first change they are saved in a file of the
// application's home (atomically), and switching off puts them back, also at the next start after a
// crash. Only settings that still point at the application's own port are put back or switched off;
// whatever the user set up since is left as it is.

#include "common/completer.h"
#include "desktop/command_runner.h"
#include "desktop/desktop_proxy_snapshot.h"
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

    // savedPath: where the user's own settings are kept while the application's are in place.
    SystemProxy(CommandRunner& runner, QString savedPath,
                EnvironmentSource environment = &DesktopEnvironment::current)
        : m_runner(runner)
        , m_savedPath(std::move(savedPath))
        , m_environment(std::move(environment)) {}

    // True when every command ran and exited 0. A request replaced while waiting answers with the
    // result of the batch that replaced it.
    QCoro::Task<bool> turnOn(SystemProxyTarget target);
    // Puts the user's saved settings back; without saved settings, switches off only settings that point
    // at `port` (by default the last port this object pointed the desktop at).
    QCoro::Task<bool> turnOff(std::optional<int> port = std::nullopt);

private:
    // Absent target: switched off.
    struct Wanted {
        std::optional<SystemProxyTarget> target;
        std::optional<int> ownPort;
    };
    struct Waiting {
        Wanted wanted;
        Completer<bool> done;
    };

    QCoro::Task<bool> request(Wanted wanted);
    QCoro::Task<void> drain();
    QCoro::Task<bool> runBatch(Wanted wanted);
    QCoro::Task<bool> switchOn(const DesktopEnvironment& environment, const SystemProxyTarget& target);
    QCoro::Task<bool> switchOff(const DesktopEnvironment& environment, std::optional<int> ownPort);
    // The desktop's current settings; none when they cannot be read.
    QCoro::Task<std::optional<QList<DesktopProxySetting>>>
    readSettings(const DesktopEnvironment& environment);
    QCoro::Task<bool> runCommands(QList<Command> commands);
    std::optional<DesktopProxySnapshot> loadSaved() const;
    bool save(const DesktopProxySnapshot& snapshot) const;
    void forgetSaved() const;

    CommandRunner& m_runner;
    QString m_savedPath;
    EnvironmentSource m_environment;
    std::optional<int> m_lastPort;
    std::optional<Waiting> m_waiting;
    bool m_running = false;
};

} // namespace nelmo

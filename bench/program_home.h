#pragma once

// A home of its own for a run of the built program, as its user would have it: the data, configuration,
// cache and runtime folders, the configuration the program starts with, and optionally a stored current
// profile (with the subscription it came from) and a panel session.

#include "models/config.h"
#include "storage/preferences.h"
#include "support/free_port.h"
#include "support/stored_home.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace nelmo::bench {

// The configuration a measured start begins with: the dashboard asks no public address, and the proxy
// port is free.
inline Config quietStartConfig() {
    Config config;
    config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
    config.patchClashConfig.mixedPort = test::freePort();
    return config;
}

class ProgramHome {
public:
    static constexpr qint64 kProfileId = 7;

    // Without a profile: a first start. The program exits the benchmark when the home cannot be written.
    explicit ProgramHome(const std::optional<QByteArray>& profile, const QString& subscriptionUrl = {},
                         const QString& token = {}) {
        for (const char* folder : {"/.local/share/com.nelmo.app", "/.config", "/.cache", "/runtime"}) {
            QDir().mkpath(m_dir.path() + QLatin1String(folder));
        }
        QFile::setPermissions(path(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const Config config = quietStartConfig();
        const bool stored =
            profile ? test::storeCurrentProfile(dataPath(), kProfileId, *profile, config, subscriptionUrl)
                    : preferences().saveMigratedConfig(config);
        if (!stored) {
            std::fprintf(stderr, "cannot prepare the home %s\n", qPrintable(m_dir.path()));
            std::exit(1);
        }
        if (!token.isEmpty()) {
            preferences().setAirportAuthData(token);
        }
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The program's own data folder.
    QString dataPath() const { return path(QStringLiteral(".local/share/com.nelmo.app")); }
    Preferences preferences() const {
        return Preferences(dataPath() + QStringLiteral("/shared_preferences.json"));
    }

    // The system's environment with this home in place of the user's.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral(".cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        return environment;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace nelmo::bench

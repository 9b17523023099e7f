/*
 * Redirects the process's home and XDG variables into a temporary folder, saving each old value
 * before overwriting it, and puts them back on destruction. The environment is process-wide, so
 * overlapping objects must go in reverse order of creation.
 */
#include "support/temp_home.h"

#include <QDir>
#include <QStandardPaths>

namespace nelmo::test {

TempHome::TempHome() {
    const QString root = m_dir.path();
    const std::map<QByteArray, QString> values{
        {"HOME", root},
        {"XDG_DATA_HOME", root + QStringLiteral("/.local/share")},
        {"XDG_CONFIG_HOME", root + QStringLiteral("/.config")},
        {"XDG_CACHE_HOME", root + QStringLiteral("/.cache")},
        {"XDG_RUNTIME_DIR", root + QStringLiteral("/runtime")},
    };
    for (const auto& [name, value] : values) {
        // Unset is kept apart from empty: nullopt makes the destructor remove the variable, while
        // an empty value comes back empty.
        m_saved[name] = qEnvironmentVariableIsSet(name.constData())
                            ? std::optional<QByteArray>(qgetenv(name.constData()))
                            : std::nullopt;
        QDir().mkpath(value);
        qputenv(name.constData(), value.toUtf8());
    }
    // Qt expects the runtime folder to be accessible to its owner alone.
    QFile::setPermissions(values.at("XDG_RUNTIME_DIR"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // In test mode QStandardPaths would use its own locations instead of these variables.
    QStandardPaths::setTestModeEnabled(false);
}

TempHome::~TempHome() {
    for (const auto& [name, value] : m_saved) {
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }
}

} // namespace nelmo::test

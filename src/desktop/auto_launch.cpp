/*
 * Manages a login entry whose presence on disk is the whole on/off state, so nothing is cached
 * between calls. The free functions build the folder path and the entry's text, and AutoLaunch
 * writes or removes the file.
 */
#include "desktop/auto_launch.h"

#include "common/common_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace nelmo {

namespace {

constexpr auto kApplicationName = "NELMO";

} // namespace

// Escapes in two layers, and the order matters: the backslashes added for quoting must themselves
// be doubled. A "$" becomes \$ and then \\$, a single backslash ends up as four, and "50%" becomes
// "50%%".
QString desktopEntryExec(const QString& program) {
    QString quoted;
    quoted.reserve(program.size() + 2);
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted.append(u'\\');
        }
        quoted.append(c);
    }
    quoted.replace(u'%', QLatin1String("%%"));
    // The entry file's own escaping comes on top of the Exec quoting: each backslash is written twice.
    quoted.replace(u'\\', QLatin1String("\\\\"));
    return u'"' + quoted + u'"';
}

QByteArray autostartEntry(const QString& program) {
    const QString name = QLatin1String(kApplicationName);
    // Both values go into one arg() call, which substitutes in a single pass, so a "%" and digit
    // inside the program path is not taken for a placeholder.
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%1 startup script\nExec=%2\n"
                          "StartupNotify=false\nTerminal=false\n")
        .arg(name, desktopEntryExec(program))
        .toUtf8();
}

QString configHomeFor(const QString& home, const QString& xdgConfigHome) {
    // A relative value is invalid by the rules and must be ignored.
    return QDir::isAbsolutePath(xdgConfigHome) ? xdgConfigHome : home + QStringLiteral("/.config");
}

QString userConfigHome() {
    // An unset variable gives an empty string, which is not absolute, so the .config folder is
    // used.
    return configHomeFor(QDir::homePath(), qEnvironmentVariable("XDG_CONFIG_HOME"));
}

AutoLaunch::AutoLaunch(QString configHome, QString program)
    : m_configHome(std::move(configHome))
    , m_program(std::move(program)) {}

QString AutoLaunch::entryPath() const {
    return m_configHome + QStringLiteral("/autostart/") + QLatin1String(kApplicationName) + ".desktop";
}

bool AutoLaunch::isEnabled() const {
    return QFileInfo::exists(entryPath());
}

bool AutoLaunch::enable() const {
    const QString path = entryPath();
    QSaveFile file(path);
    // The folder must exist before the file can be opened. QSaveFile writes to a temporary file
    // and replaces the entry only on commit, so a failed step leaves an earlier entry intact.
    const bool written = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                         file.write(autostartEntry(m_program)) >= 0 && file.commit();
    if (!written) {
        commonPrint().log("start at login: cannot write " + path + ": " + file.errorString(),
                          LogLevel::warning);
    }
    return written;
}

bool AutoLaunch::disable() const {
    QFile file(entryPath());
    // An entry that is already gone counts as success.
    if (!file.exists() || file.remove()) {
        return true;
    }
    commonPrint().log("start at login: cannot remove " + file.fileName() + ": " + file.errorString(),
                      LogLevel::warning);
    return false;
}

void AutoLaunch::updateStatus(bool wanted) const {
    // An existing entry is left as it is when start at login is wanted. The results below are
    // dropped, since both methods log their own failures.
    if (isEnabled() == wanted) {
        return;
    }
    if (wanted) {
        enable();
    } else {
        disable();
    }
}

} // namespace nelmo

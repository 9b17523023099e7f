#pragma once

// Start at login: the XDG autostart entry <config home>/autostart/NELMO.desktop that runs this executable.

#include <QString>

namespace nelmo {

// The Exec value for a program path, quoted by the Desktop Entry rules: spaces, quotes, "$", "`" and
// "\" survive, and "%" is not taken for a field code.
QString desktopEntryExec(const QString& program);

// The whole entry file for the program.
QByteArray autostartEntry(const QString& program);

// The user's configuration folder by the XDG base-directory rules: `xdgConfigHome` when it is an absolute
// path, else <home>/.config.
QString configHomeFor(const QString& home, const QString& xdgConfigHome);
// The same for this process's home and environment.
QString userConfigHome();

class AutoLaunch {
public:
    // configHome: the user's configuration folder (configHomeFor); program: the application's absolute
    // path (unused for removal).
    AutoLaunch(QString configHome, QString program);

    QString entryPath() const;
    bool isEnabled() const;
    // False (and a warning logged) when the file cannot be written or removed.
    bool enable() const;
    bool disable() const;
    // Reads the entry's presence each time: the user or another tool may have changed it.
    void updateStatus(bool wanted) const;

private:
    QString m_configHome;
    QString m_program;
};

} // namespace nelmo

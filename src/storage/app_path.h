#pragma once

// Every path of the application is made here. The home directory holds everything that persists:
//
//   <home>/database.sqlite            the database
//   <home>/config.yaml                the effective configuration the core loads
//   <home>/profiles/<id>.yaml         one Clash file per profile
//   <home>/profiles/providers/<id>/   the provider files the core downloads for a profile
//   <home>/scripts/<id>.js            one file per user script
//   <home>/shared_preferences.json    the preferences store
//   <home>/NELMO.lock                 the single-instance lock
//   <home>/NELMO.activate             the running instance's socket, on which a later launch asks it to show
//   <home>/GEOIP.metadb, GEOIP.dat,   the geo data the core reads, first copied from the bundled files
//   GEOSITE.dat, ASN.mmdb
//   <home>/temp/run-XXXXXX/           the running process's temporary files
//   <home>/desktop_proxy_saved.json   the desktop's own proxy settings while the application's are in place
//
// None of the path operations creates anything.

#include <QString>
#include <QStringList>

namespace nelmo {

// The four directories every path derives from.
struct AppDirs {
    QString home;
    QString temp;
    QString downloads;
    QString executable;
};

class AppPath {
public:
    // The application's id, naming its folder in the user's data directory.
    static constexpr auto applicationId = "com.nelmo.app";

    explicit AppPath(AppDirs dirs)
        : m_dirs(std::move(dirs)) {}

    // The process-wide paths, asked of the platform on first use: the home directory is created then,
    // or an existing one is made owner-only with everything in it (tightenHomeRights). It never changes
    // afterwards, so every thread may read it.
    static const AppPath& instance();

    // The home directory in a data directory ($XDG_DATA_HOME or ~/.local/share): the folder named after
    // the application's id, or an existing folder named after the executable when there is no id folder;
    // a missing id folder is created with mode 0700.
    static QString resolveHomeDir(const QString& dataDir, const QString& executableName);

    QString homeDirPath() const { return m_dirs.home; }
    QString databasePath() const;
    QString configFilePath() const;
    QString profilesPath() const;
    QString getProfilePath(const QString& id) const;
    QString getProvidersRootPath() const;
    QString getProvidersDirPath(const QString& id) const;
    QString scriptsDirPath() const;
    QString getScriptPath(const QString& id) const;
    QString sharedPreferencesPath() const;
    QString lockFilePath() const;
    QString activationSocketPath() const;
    QString desktopProxySavedPath() const;

    // A fresh path in the temporary directory, "temp" followed by a new id; the file is not created.
    // The process's temporary directory is a private (0700) folder made for this run, so what is staged
    // there (downloaded profiles with their credentials) is never readable by other users.
    QString tempFilePath() const;
    QString tempDirPath() const { return m_dirs.temp; }
    // Where each run makes its temporary directory: "temp" in the home directory.
    static QString temporaryRootIn(const QString& home);
    // Removes what earlier runs left in the temporary root (a killed run removes nothing at exit), all
    // but this run's own directory. Only the holder of the single-instance lock may call it. Gives the
    // paths that could not be removed.
    QStringList removeLeftoverTemporaryFiles() const;
    QString downloadDirPath() const { return m_dirs.downloads; }
    static QString executableExtension() { return {}; }
    // NelmoCore beside the application's own executable.
    QString corePath() const;
    // The folder beside the application's own executable that holds the bundled geo data files.
    QString geoDataDirPath() const;

private:
    AppDirs m_dirs;
};

} // namespace nelmo

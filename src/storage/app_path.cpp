/*
 * Finds or creates the home directory, makes this run's temporary directory inside it, and derives
 * the application's paths from these and the platform's folders. AppPath::instance() does the disk
 * work in a fixed order: home, then temp, then the paths object built from both. The path getters
 * only join strings, whereas resolveHomeDir and removeLeftoverTemporaryFiles change the disk.
 */
#include "storage/app_path.h"

#include "common/common_print.h"
#include "common/ids.h"
#include "storage/home_rights.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace nelmo {

namespace {

// The home directory, owner-only whatever rights it had when it already existed.
QString privateHomeDir(const QString& executable) {
    const QString home =
        AppPath::resolveHomeDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QFileInfo(executable).fileName());
    // A path whose rights cannot be tightened is logged and start-up goes on.
    for (const QString& failure : tightenHomeRights(home)) {
        commonPrint().log(QStringLiteral("Cannot make owner-only ") + failure, LogLevel::warning);
    }
    return home;
}

// Without a download folder from the platform, the user's home directory takes its place.
// `executable` is the directory of the binary, not the binary itself.
AppDirs platformDirs(const QString& home, const QString& tempDir) {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return {
        .home = home,
        .temp = tempDir,
        .downloads = downloads.isEmpty() ? QDir::homePath() : downloads,
        .executable = QCoreApplication::applicationDirPath(),
    };
}

} // namespace

const AppPath& AppPath::instance() {
    static const QString home = privateHomeDir(QCoreApplication::applicationFilePath());
    // Made with mode 0700 inside the owner-only home and removed at exit, after the paths that point
    // into it; what a killed run left beside it goes at the next start (removeLeftoverTemporaryFiles).
    static const QTemporaryDir temp = [] {
        // QTemporaryDir does not create missing parents, so the root comes first. If that fails,
        // the directory below is invalid and the check after it throws.
        QDir().mkpath(temporaryRootIn(home));
        return QTemporaryDir(temporaryRootIn(home) + QStringLiteral("/run-XXXXXX"));
    }();
    // Runs on each call: the invalid directory stays in its static, so later calls throw as well.
    if (!temp.isValid()) {
        throw std::runtime_error("Cannot create the temporary directory: " +
                                 temp.errorString().toStdString());
    }
    static const AppPath paths(platformDirs(home, temp.path()));
    return paths;
}

QString AppPath::temporaryRootIn(const QString& home) {
    return home + QStringLiteral("/temp");
}

QStringList AppPath::removeLeftoverTemporaryFiles() const {
    const QDir root(temporaryRootIn(m_dirs.home));
    const QString own = QFileInfo(m_dirs.temp).fileName();
    QStringList failures;
    // Hidden and System bring in dot files, sockets and broken links too. A missing root lists
    // nothing, and the result is then empty.
    for (const QFileInfo& entry :
         root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == own) {
            continue;
        }
        // A link is removed itself, never what it points at.
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed) {
            failures.append(entry.filePath());
        }
    }
    return failures;
}

QString AppPath::resolveHomeDir(const QString& dataDir, const QString& executableName) {
    const QDir data(dataDir);
    const QString byId = data.filePath(QString::fromLatin1(applicationId));
    // The folder named by the id wins when both exist.
    if (QFileInfo(byId).isDir()) {
        return byId;
    }
    const QString byExecutable = data.filePath(executableName);
    // An empty name would resolve to the data directory itself, which would then become the home.
    if (!executableName.isEmpty() && QFileInfo(byExecutable).isDir()) {
        return byExecutable;
    }
    QDir().mkpath(dataDir);
    // Created with its final mode in one step, so the folder never exists with wider rights.
    // EEXIST is accepted because another start may have made it since the test above.
    if (::mkdir(QFile::encodeName(byId).constData(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("Cannot create the home directory " + byId.toStdString() + ": " +
                                 std::strerror(errno));
    }
    return byId;
}

QString AppPath::databasePath() const {
    return m_dirs.home + QStringLiteral("/database.sqlite");
}

QString AppPath::configFilePath() const {
    return m_dirs.home + QStringLiteral("/config.yaml");
}

QString AppPath::profilesPath() const {
    return m_dirs.home + QStringLiteral("/profiles");
}

QString AppPath::getProfilePath(const QString& id) const {
    return profilesPath() + u'/' + id + QStringLiteral(".yaml");
}

QString AppPath::getProvidersRootPath() const {
    return profilesPath() + QStringLiteral("/providers");
}

QString AppPath::getProvidersDirPath(const QString& id) const {
    return getProvidersRootPath() + u'/' + id;
}

QString AppPath::scriptsDirPath() const {
    return m_dirs.home + QStringLiteral("/scripts");
}

QString AppPath::getScriptPath(const QString& id) const {
    return scriptsDirPath() + u'/' + id + QStringLiteral(".js");
}

QString AppPath::sharedPreferencesPath() const {
    return m_dirs.home + QStringLiteral("/shared_preferences.json");
}

QString AppPath::lockFilePath() const {
    return m_dirs.home + QStringLiteral("/NELMO.lock");
}

QString AppPath::activationSocketPath() const {
    return m_dirs.home + QStringLiteral("/NELMO.activate");
}

QString AppPath::desktopProxySavedPath() const {
    return m_dirs.home + QStringLiteral("/desktop_proxy_saved.json");
}

// The id follows "temp" directly, with no separator and no extension.
QString AppPath::tempFilePath() const {
    return m_dirs.temp + QStringLiteral("/temp") + utils::id();
}

QString AppPath::corePath() const {
    return m_dirs.executable + QStringLiteral("/NelmoCore") + executableExtension();
}

QString AppPath::geoDataDirPath() const {
    // The build names the folder, as it is the build that lays the files there.
    return QDir(m_dirs.executable).filePath(QStringLiteral(NELMO_GEODATA_DIR_NAME));
}

} // namespace nelmo

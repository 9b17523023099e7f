#pragma once

// A home folder as an earlier run of the application leaves it: a stored profile as the current one,
// its file and the configuration. Used by the tests and benchmarks that start the program itself.

#include "models/config.h"
#include "models/profile.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/preferences.h"
#include "support/file_contents.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>

namespace nelmo::test {

// Removes everything in the folder, hidden entries too, and keeps the folder: a start as the first.
inline void emptyFolder(const QString& path) {
    const QDir folder(path);
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
    }
}

// Stores a profile with the id and the file content in `homeDir` and makes it current in `config`,
// which is then saved in the present layout; `url` makes it a subscription's. False when a file cannot
// be written.
inline bool storeCurrentProfile(const QString& homeDir, qint64 id, const QByteArray& profileFile,
                                Config config, const QString& url = {}) {
    const QDir home(homeDir);
    Profile profile;
    profile.id = id;
    profile.url = url;
    profile.label = QStringLiteral("office");
    profile.autoUpdate = false;
    {
        Database database(home.filePath(QStringLiteral("database.sqlite")));
        await(database.profilesDao().setAll({profile}));
        await(database.close());
    }
    config.currentProfileId = id;
    return writeFile(home.filePath(QStringLiteral("profiles/%1.yaml").arg(id)), profileFile) &&
           Preferences(home.filePath(QStringLiteral("shared_preferences.json"))).saveMigratedConfig(config);
}

} // namespace nelmo::test

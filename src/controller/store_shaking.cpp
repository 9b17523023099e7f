/*
 * Finds files whose names match no known id and has them deleted through a callback. The scan only
 * reads and runs on a worker; the deletions start back in the awaiting coroutine once the whole
 * list is known. Complaints are gathered until all replies are in, so one refused file does not
 * keep the others from being deleted.
 */
#include "controller/store_shaking.h"

#include "common/background_task.h"
#include "storage/app_path.h"

#include <QDir>
#include <QSet>
#include <stdexcept>
#include <vector>

namespace nelmo {

namespace {

void collectOrphans(const QString& folder, const QSet<qint64>& ids, QStringList& orphans) {
    const QDir dir(folder);
    // A folder that does not exist yet has no orphans and is no error.
    if (!dir.exists()) {
        return;
    }
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        bool isNumber = false;
        // The complete base name runs up to the last dot: "12.yaml" gives 12, but "12.old.yaml"
        // gives "12.old", which is no number and makes the file an orphan. `isNumber` is needed
        // because a failed conversion returns 0, which could pass for an id.
        const qint64 id = entry.completeBaseName().toLongLong(&isNumber);
        if (!isNumber || !ids.contains(id)) {
            orphans.append(entry.filePath());
        }
    }
}

} // namespace

// The id lists must be complete: with an empty `profileIds`, every regular file at the top of the
// profiles and providers folders counts as an orphan.
QStringList shakingProfile(const AppPath& paths, const QList<qint64>& profileIds,
                           const QList<qint64>& scriptIds) {
    const QSet<qint64> profiles(profileIds.begin(), profileIds.end());
    const QSet<qint64> scripts(scriptIds.begin(), scriptIds.end());
    QStringList orphans;
    collectOrphans(paths.profilesPath(), profiles, orphans);
    collectOrphans(paths.getProvidersRootPath(), profiles, orphans);
    collectOrphans(paths.scriptsDirPath(), scripts, orphans);
    return orphans;
}

QCoro::Task<QStringList> shakingProfileTask(const AppPath& paths, QList<qint64> profileIds,
                                            QList<qint64> scriptIds) {
    // `paths` is a reference that may be gone before the worker runs, hence the explicit copy in
    // the capture.
    auto scanning = runInBackground([paths = AppPath(paths), profileIds, scriptIds] {
        return shakingProfile(paths, profileIds, scriptIds);
    });
    co_return co_await scanning;
}

QCoro::Task<void> shakingStore(const AppPath& paths, QList<qint64> profileIds, QList<qint64> scriptIds,
                               std::function<QCoro::Task<QString>(QString path)> deleteFile) {
    auto scanning = shakingProfileTask(paths, std::move(profileIds), std::move(scriptIds));
    const QStringList orphans = co_await scanning;
    // Every deletion is sent before any reply is awaited, so they run at once.
    std::vector<QCoro::Task<QString>> deletions;
    for (const QString& path : orphans) {
        deletions.push_back(deleteFile(path));
    }
    QString complaint;
    for (auto& deletion : deletions) {
        const QString reply = co_await std::move(deletion);
        // Keeps the first complaint in the order of the orphans, not of arrival: replies "", "a"
        // and "b" give "a".
        if (complaint.isEmpty() && !reply.isEmpty()) {
            complaint = reply;
        }
    }
    if (!complaint.isEmpty()) {
        throw std::runtime_error(complaint.toStdString());
    }
}

} // namespace nelmo

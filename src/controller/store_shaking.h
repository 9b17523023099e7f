#pragma once

// Store pruning: files under the home folder that no stored profile or script owns any more (a
// profile's file left behind by a deletion, stray files) are found by a scan and deleted by the core.

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace nelmo {

class AppPath;

// The orphan files, in the order: the profiles folder, the providers root, the scripts folder. Each is
// scanned at its top level only; a regular file (links are not followed) is an orphan unless its base
// name is the decimal id of a given profile (script); folders are never orphans.
QStringList shakingProfile(const AppPath& paths, const QList<qint64>& profileIds,
                           const QList<qint64>& scriptIds);

// The same scan on a background worker, over copies of the paths and ids.
QCoro::Task<QStringList> shakingProfileTask(const AppPath& paths, QList<qint64> profileIds,
                                            QList<qint64> scriptIds);

// Scans and has the core delete every orphan, all at once; fails with the core's first complaint
// (deletions already done stay done).
QCoro::Task<void> shakingStore(const AppPath& paths, QList<qint64> profileIds, QList<qint64> scriptIds,
                               std::function<QCoro::Task<QString>(QString path)> deleteFile);

} // namespace nelmo

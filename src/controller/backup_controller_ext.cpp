// BackupControllerExt: pruning the store of files that no stored profile or script owns any more.

#include "controller/app_controller.h"
#include "controller/store_shaking.h"
#include "core/controller/core_controller.h"
#include "storage/app_path.h"

namespace nelmo {

namespace {

template <class T>
QList<qint64> idsOf(const QList<T>& items) {
    QList<qint64> ids;
    ids.reserve(items.size());
    for (const T& item : items) {
        ids.append(item.id);
    }
    return ids;
}

} // namespace

QCoro::Task<void> AppController::shakingStore() {
    const QList<qint64> profileIds = idsOf(profilesAccess().profiles());
    // A script list still being read would count every script file as an orphan.
    auto readingScripts = profilesAccess().scripts();
    const QList<qint64> scriptIds = idsOf(co_await readingScripts);
    auto pruning = nelmo::shakingStore(AppPath::instance(), profileIds, scriptIds,
                                       [this](QString path) { return m_core.deleteFile(path); });
    co_await pruning;
}

} // namespace nelmo

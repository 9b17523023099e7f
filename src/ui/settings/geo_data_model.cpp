/*
 * Presents a fixed table of files as rows, each tied to one address field by a pointer to member.
 * Addresses are read from and written to the store's patch, and a listener on that patch retells
 * the rows, so submitAddress sends no signal itself. A download goes from sync to runSync, which
 * marks its row in m_updating while it runs and has the file line read again afterwards.
 */
#include "ui/settings/geo_data_model.h"

#include "common/string_ext.h"
#include "controller/run_detached.h"
#include "controller/safe_run.h"
#include "core/controller/core_controller.h"
#include "models/file_info.h"
#include "state/store.h"
#include "storage/app_path.h"
#include "ui/kit/locale_follow.h"
#include "ui/settings/settings_links.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace nelmo {

// The texts are more than display: runSync sends the label to the core as geoType, and the file
// name serves both that request and the look-up in the home folder. A row's number is its index in
// this list.
const QList<GeoItem>& GeoDataModel::items() {
    static const QList<GeoItem> all{
        {QStringLiteral("GEOIP"), QStringLiteral("GEOIP.dat"), &GeoXUrl::geoip},
        {QStringLiteral("GEOSITE"), QStringLiteral("GEOSITE.dat"), &GeoXUrl::geosite},
        {QStringLiteral("MMDB"), QStringLiteral("GEOIP.metadb"), &GeoXUrl::mmdb},
        {QStringLiteral("ASN"), QStringLiteral("ASN.mmdb"), &GeoXUrl::asn}};
    return all;
}

GeoDataModel::GeoDataModel(QObject* parent)
    : GeoDataModel(SettingsLinks::installed(), parent) {}

GeoDataModel::GeoDataModel(const SettingsLinks& links, QObject* parent)
    : QAbstractListModel(parent)
    , m_links(links) {
    m_patchWatch = m_links.store.patchClashConfigProvider.listen([this](const ClashConfig&) {
        // Which part of the patch changed is not compared; all rows are told for these two roles.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {AddressRole, ResetOfferedRole});
    });
    retellOnLocaleChange(this, {FileLineRole});
}

int GeoDataModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(items().size());
}

QVariant GeoDataModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const GeoItem& item = items()[index.row()];
    const GeoXUrl& addresses = m_links.store.patchClashConfigProvider.value().geoXUrl;
    switch (role) {
    case LabelRole:
        return item.label;
    case FileLineRole:
        return fileLine(item);
    case AddressRole:
        // Reads the field the row points to: for the MMDB row this is addresses.mmdb.
        return addresses.*item.address;
    case UpdatingRole:
        return m_updating.contains(index.row());
    case ResetOfferedRole:
        // A default-constructed GeoXUrl holds the default addresses, so a reset is offered when
        // the stored one differs.
        return addresses.*item.address != GeoXUrl{}.*item.address;
    default:
        return {};
    }
}

QHash<int, QByteArray> GeoDataModel::roleNames() const {
    return {{LabelRole, "label"},
            {FileLineRole, "fileLine"},
            {AddressRole, "address"},
            {UpdatingRole, "updating"},
            {ResetOfferedRole, "resetOffered"}};
}

void GeoDataModel::sync(int row) {
    // The guard is per row, so different files can download at the same time.
    if (row < 0 || row >= rowCount() || m_updating.contains(row)) {
        return;
    }
    runDetached(runSync(row), QStringLiteral("updateGeoData"));
}

QCoro::Task<void> GeoDataModel::runSync(int row) {
    // What the task needs later is taken out of the model now: a copy of the item, a reference to
    // the core, and a pointer that turns null if the model is destroyed.
    const QPointer<GeoDataModel> self(this);
    const GeoItem item = items()[row];
    CoreController& core = m_links.core;
    auto running = safeRun<void>(
        m_links.feedback,
        [&core, item]() -> QCoro::Task<void> {
            const UpdateGeoDataParams params{.geoType = item.label, .geoName = item.fileName};
            auto updating = core.updateGeoData(params);
            const QString complaint = co_await updating;
            if (!complaint.isEmpty()) {
                // The core reports a failure as text, empty on success. Throwing it makes safeRun
                // handle it as a failed run.
                throw std::runtime_error(complaint.toStdString());
            }
        },
        false, std::nullopt, [self, row] { self->setUpdating(row, true); },
        [self, row] {
            if (self) {
                self->setUpdating(row, false);
            }
        });
    co_await running;
    if (self) {
        Q_EMIT self->dataChanged(self->index(row), self->index(row), {FileLineRole});
    }
}

void GeoDataModel::setUpdating(int row, bool updating) {
    // QSet::remove returns whether the row was present, so the condition is true only when the
    // state flips, and for false it has already made the change. Setting true twice signals once.
    if (updating ? !m_updating.contains(row) : m_updating.remove(row)) {
        if (updating) {
            m_updating.insert(row);
        }
        Q_EMIT dataChanged(index(row), index(row), {UpdatingRole});
    }
}

QString GeoDataModel::defaultAddress(int row) const {
    return row >= 0 && row < rowCount() ? GeoXUrl{}.*items()[row].address : QString();
}

void GeoDataModel::submitAddress(int row, const QString& address) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    const GeoItem& item = items()[row];
    Notifier<ClashConfig>& patch = m_links.store.patchClashConfigProvider;
    // Empty text is dropped before the address check, so it brings up no message.
    if (address.isEmpty() || address == patch.value().geoXUrl.*item.address) {
        return;
    }
    if (!isUrl(address)) {
        // This coroutine lambda takes parameters and captures nothing: parameters live in the
        // coroutine frame, while captures would go with the temporary closure at the end of the
        // statement.
        runDetached(
            [](UserFeedback& feedback, QString title) -> QCoro::Task<void> {
                auto telling = feedback.showMessage(QStringLiteral("Invalid url"), false, title);
                co_await telling;
            }(m_links.feedback, item.label),
            QStringLiteral("invalidGeoUrl"));
        return;
    }
    patch.update([&item, &address](ClashConfig config) {
        // Only this row's field changes in the copied config; the rest goes back as it came.
        config.geoXUrl.*item.address = address;
        return std::optional(config);
    });
}

QString GeoDataModel::fileLine(const GeoItem& item) const {
    const QFileInfo file(QDir(AppPath::instance().homeDirPath()).filePath(item.fileName));
    if (!file.isFile()) {
        return {};
    }
    return desc(FileInfo{.size = file.size(), .lastModified = DateTime::fromQDateTime(file.lastModified())});
}

} // namespace nelmo

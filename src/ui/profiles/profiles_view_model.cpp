/*
 * Presents the stored profiles as rows and carries out the page's actions on them. Watches on the
 * profile list, the current id, each profile's updating flag and the language all end in show(),
 * which rebuilds the rows and reports only what differs. Actions take the id as text, look the
 * profile up in m_list and mostly start detached coroutines. Those get the services they need as
 * references and the page only as a QPointer, so work can finish after the page has gone, provided
 * the services live on.
 */
#include "ui/profiles/profiles_view_model.h"

#include "controller/error_wording.h"
#include "controller/profiles_actions.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "desktop/picker.h"
#include "l10n/app_localizations.h"
#include "l10n/date_time_ext.h"
#include "net/web_address.h"
#include "profile/profiles_ext.h"
#include "state/derived/proxies_view.h"
#include "state/store.h"
#include "storage/app_path.h"
#include "storage/file_ext.h"
#include "ui/kit/locale_follow.h"
#include "ui/profiles/id_text.h"
#include "ui/profiles/profile_screen_links.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace nelmo {

namespace {

// The bytes of the profile's own file, made empty first when it is missing.
QByteArray profileFileBytes(const Profile& profile) {
    const QString path = AppPath::instance().getProfilePath(QString::number(profile.id));
    if (!QFileInfo::exists(path)) {
        FileExt::safeWriteAsBytes(path, {});
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // runExport() reads the bytes inside its try block, so this error reaches the user as a
        // notice.
        throw FileError("Cannot read the profile's file: " + file.errorString().toStdString());
    }
    return file.readAll();
}

} // namespace

ProfilesViewModel::ProfilesViewModel(QObject* parent)
    : ProfilesViewModel(ProfileScreenLinks::installed().store, ProfileScreenLinks::installedActions(),
                        ProfileScreenLinks::installed().feedback, parent) {}

ProfilesViewModel::ProfilesViewModel(Store& store, ProfilesActions& actions, UserFeedback& feedback,
                                     QObject* parent)
    : KeyedListModel(parent)
    , m_store(store)
    , m_actions(actions)
    , m_feedback(feedback) {
    m_profilesWatch = m_store.profilesProvider.listen(
        [this](const QList<Profile>& profiles) {
            m_list = profiles;
            // The flag watches are matched to the new m_list before the rows are built from it, so
            // a newly added profile is already being followed when it appears.
            followUpdatingFlags();
            show();
        },
        true);
    m_currentWatch = m_store.currentProfileIdProvider.listen([this](const auto&) { show(); });
    m_loadingWatch = m_store.loadingProvider(LoadingTag::profiles)
                         .listen(
                             [this](bool loading) {
                                 m_loading = loading;
                                 Q_EMIT loadingChanged();
                             },
                             true);
    // The age text is made in show() and stored in the row, so a change of language needs the rows
    // built again.
    onLocaleChange(this, [this] { show(); });
}

int ProfilesViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProfilesViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case profileIdRole:
        return QString::number(row.id);
    case labelRole:
        return row.label;
    case selectedRole:
        return row.selected;
    case updatingRole:
        return row.updating;
    case isUrlRole:
        return row.isUrl;
    case uploadRole:
        // QML numbers are doubles, so the figures are handed over as such; whole numbers stay
        // exact up to 2^53.
        return double(row.usage.upload);
    case downloadRole:
        return double(row.usage.download);
    case totalRole:
        return double(row.usage.total);
    case expireRole:
        return double(row.usage.expire);
    case ageRole:
        return row.age;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfilesViewModel::roleNames() const {
    return {{profileIdRole, "profileId"}, {labelRole, "label"},
            {selectedRole, "selected"},   {updatingRole, "updating"},
            {isUrlRole, "isUrl"},         {uploadRole, "upload"},
            {downloadRole, "download"},   {totalRole, "total"},
            {expireRole, "expire"},       {ageRole, "age"}};
}

int ProfilesViewModel::columnsFor(double width) {
    return profilesColumns(width);
}

// Turns the label into a file name: path separators and control characters go first, then leading
// dots, then outer spaces. The label "../a/b" becomes "..ab" and then "ab". A label with nothing
// left, such as "...", falls back to the profile's id.
QString ProfilesViewModel::exportName(const Profile& profile) {
    QString name;
    for (const QChar c : ProfileExt::realLabel(profile)) {
        if (c != u'/' && c != u'\\' && c.category() != QChar::Other_Control) {
            name.append(c);
        }
    }
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    name = name.trimmed();
    return name.isEmpty() ? QString::number(profile.id) : name;
}

// Carries over the watches of profiles that are still listed and opens new ones for the rest. With
// watches on 1 and 2 and a list of 2 and 3, the watch on 2 is moved across, 3 gets a new one, and
// 1 is dropped with the old map at the final assignment.
void ProfilesViewModel::followUpdatingFlags() {
    std::map<qint64, Subscription> kept;
    for (const Profile& profile : m_list) {
        auto found = m_updatingWatches.find(profile.id);
        if (found != m_updatingWatches.end()) {
            kept.emplace(profile.id, std::move(found->second));
            continue;
        }
        kept.emplace(
            profile.id,
            m_store.isUpdatingProvider(ProfileExt::updatingKey(profile)).listen([this](bool) { show(); }));
    }
    m_updatingWatches = std::move(kept);
}

// Builds every row afresh from the current state, so any watch can call it without saying what
// changed. The cost is a comparison per row, and views hear only of the roles that differ.
void ProfilesViewModel::show() {
    // When no profile is current, this holds no value and compares unequal to every id, so no row
    // is selected.
    const std::optional<qint64> current = m_store.currentProfileIdProvider.value();
    QList<Row> next;
    next.reserve(m_list.size());
    for (const Profile& profile : m_list) {
        next.append(
            {.id = profile.id,
             .label = ProfileExt::realLabel(profile),
             .selected = current == profile.id,
             .updating = m_store.isUpdatingProvider(ProfileExt::updatingKey(profile)).value(),
             .isUrl = !profile.url.isEmpty(),
             .usage = profile.url.isEmpty() ? SubscriptionInfo()
                                            : profile.subscriptionInfo.value_or(SubscriptionInfo()),
             .age = profile.lastUpdateDate ? lastUpdateTimeDesc(*profile.lastUpdateDate) : QString()});
    }
    // Taken beforehand because showSnapshot brings m_rows itself up to date. Replacing one profile
    // with another leaves the count equal and sends no countChanged.
    const qsizetype before = m_rows.size();
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.id; },
        [](const Row& shown, const Row& row) {
            QList<int> roles;
            if (shown.label != row.label) {
                roles.append(labelRole);
            }
            if (shown.selected != row.selected) {
                roles.append(selectedRole);
            }
            if (shown.updating != row.updating) {
                roles.append(updatingRole);
            }
            if (shown.isUrl != row.isUrl) {
                roles.append(isUrlRole);
            }
            // Usage is compared as one value, so a change in any of its figures announces all four
            // roles.
            if (shown.usage != row.usage) {
                roles << uploadRole << downloadRole << totalRole << expireRole;
            }
            if (shown.age != row.age) {
                roles.append(ageRole);
            }
            return roles;
        });
    if (before != m_rows.size()) {
        Q_EMIT countChanged();
    }
}

// Gives none both for text that is not a number and for an id no longer in m_list. The actions
// built on it therefore do nothing when a row has vanished before the click arrives.
std::optional<Profile> ProfilesViewModel::profileOf(const QString& profileId) const {
    const std::optional<qint64> id = idFromText(profileId);
    return id ? ProfilesExt::getProfile(m_list, *id) : std::nullopt;
}

void ProfilesViewModel::select(const QString& profileId) {
    if (const std::optional<Profile> profile = profileOf(profileId)) {
        // The id comes from a profile found in the list, so unknown text cannot become the current
        // selection.
        m_store.currentProfileIdProvider.set(profile->id);
    }
}

void ProfilesViewModel::updateAll() {
    if (m_updatingAll) {
        return;
    }
    // Set before the task starts, so a second call returns at the check above; runUpdateAll()
    // clears it at the end.
    m_updatingAll = true;
    Q_EMIT updatingAllChanged();
    runDetached(runUpdateAll(this, m_actions, m_feedback, m_store, m_list),
                QStringLiteral("updateAllProfiles"));
}

// The list is taken by value, so profiles added or removed during the run do not disturb it. The
// references must stay valid until the task ends, which can be later than the page.
QCoro::Task<void> ProfilesViewModel::runUpdateAll(QPointer<ProfilesViewModel> self, ProfilesActions& actions,
                                                  UserFeedback& feedback, Store& store,
                                                  QList<Profile> profiles) {
    // A profile whose own Sync (or the automatic update) runs is not downloaded a second time at once.
    auto updating = actions.updateProfiles(std::move(profiles), [&store](const Profile& profile) {
        return store.isUpdatingProvider(ProfileExt::updatingKey(profile)).value();
    });
    const QList<UpdatingMessage> failures = co_await updating;
    if (!failures.isEmpty()) {
        // The dialog gets a task of its own, so the updating flag below is cleared without waiting
        // for it to close. The lambda captures nothing on purpose: captures would die with the
        // temporary lambda, while parameters are kept in the coroutine's frame.
        runDetached(
            [](UserFeedback& shown, QList<UpdatingMessage> list) -> QCoro::Task<void> {
                auto showing = shown.showAllUpdatingMessagesDialog(std::move(list));
                co_await showing;
            }(feedback, failures),
            QStringLiteral("updatingMessages"));
    }
    if (self) {
        self->m_updatingAll = false;
        Q_EMIT self->updatingAllChanged();
    }
}

void ProfilesViewModel::sync(const QString& profileId) {
    const std::optional<Profile> profile = profileOf(profileId);
    // A profile without a link has nothing to download, and one already updating is not started
    // again.
    if (profile && !profile->url.isEmpty() &&
        !m_store.isUpdatingProvider(ProfileExt::updatingKey(*profile)).value()) {
        runDetached(m_actions.syncProfile(*profile), QStringLiteral("syncProfile"));
    }
}

void ProfilesViewModel::preview(const QString& profileId) {
    if (const std::optional<Profile> profile = profileOf(profileId)) {
        runDetached(runPreview(this, m_actions, m_feedback, *profile), QStringLiteral("previewProfile"));
    }
}

QCoro::Task<void> ProfilesViewModel::runPreview(QPointer<ProfilesViewModel> self, ProfilesActions& actions,
                                                UserFeedback& feedback, Profile profile) {
    QString text;
    // Both the call and the wait sit inside the try, so a failure at either point becomes a
    // notice. The notice goes out even when the page is gone, as it needs only feedback.
    try {
        auto building = actions.previewProfile(profile.id);
        text = co_await building;
    } catch (...) {
        // A configuration that cannot be built is not shown as an empty document.
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
        co_return;
    }
    if (self) {
        Q_EMIT self->previewReady(ProfileExt::realLabel(profile), text);
    }
}

void ProfilesViewModel::copyLink(const QString& profileId) {
    const std::optional<Profile> profile = profileOf(profileId);
    // Without a link the clipboard keeps what it held, and no success notice appears.
    if (!profile || profile->url.isEmpty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(profile->url);
    m_feedback.showNotifier(AppLocalizations::current().copySuccess());
}

void ProfilesViewModel::exportFile(const QString& profileId) {
    if (const std::optional<Profile> profile = profileOf(profileId)) {
        runDetached(runExport(this, m_feedback, *profile), QStringLiteral("exportProfile"));
    }
}

QCoro::Task<void> ProfilesViewModel::runExport(QPointer<ProfilesViewModel> self, UserFeedback& feedback,
                                               Profile profile) {
    std::optional<QString> chosen;
    // Reading the profile's file happens while the picker's arguments are built, so the try covers
    // that as well as the saving itself.
    try {
        // The picker is handed a copy of the bytes, never the profile's own file.
        auto saving = picker().saveFile(exportName(profile), profileFileBytes(profile));
        chosen = co_await saving;
    } catch (...) {
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
        co_return;
    }
    // No chosen value means no success notice; a page that closed meanwhile also stays quiet,
    // though errors above are still told.
    if (chosen && self) {
        feedback.showNotifier(AppLocalizations::current().exportSuccess());
    }
}

void ProfilesViewModel::remove(const QString& profileId) {
    if (const std::optional<Profile> profile = profileOf(profileId)) {
        // Only the id is passed on, so the deletion asked for does not depend on this page or on
        // its copy of the profile.
        runDetached(runDelete(m_actions, m_feedback, profile->id), QStringLiteral("deleteProfile"));
    }
}

QCoro::Task<void> ProfilesViewModel::runDelete(ProfilesActions& actions, UserFeedback& feedback, qint64 id) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = feedback.showMessage(texts.deleteProfileTip(), true, texts.tip());
    const std::optional<bool> confirmed = co_await asking;
    // A question that ends without an answer counts as no, so only an explicit yes deletes.
    if (confirmed.value_or(false)) {
        actions.deleteProfile(id);
    }
}

// The map keys are the ones ProfileOrderModel::load() reads, and the ids are text so that they
// pass through QML unchanged.
QVariantList ProfilesViewModel::orderRows() const {
    QVariantList rows;
    for (const Profile& profile : m_list) {
        rows.append(QVariantMap{{QStringLiteral("profileId"), QString::number(profile.id)},
                                {QStringLiteral("label"), ProfileExt::realLabel(profile)}});
    }
    return rows;
}

void ProfilesViewModel::saveOrder(const QStringList& profileIds) {
    QList<Profile> ordered;
    for (const QString& profileId : profileIds) {
        // Ids are looked up in the present list, so a profile deleted while the order was being
        // edited is left out. For "3", "1", "2" with 1 gone, the order handed on is 3, 2.
        if (const std::optional<Profile> profile = profileOf(profileId)) {
            ordered.append(*profile);
        }
    }
    m_actions.reorder(ordered);
}

// Returns the message to show under the field, or an empty text when the address can be used;
// addFromUrl() depends on that meaning.
QString ProfilesViewModel::addUrlError(const QString& text) {
    const AppLocalizations& texts = AppLocalizations::current();
    if (text.isEmpty()) {
        return texts.emptyTip(QString()).trimmed();
    }
    // Downloads are HTTP: an ftp:// or other address is refused here rather than failing later.
    if (!isWebAddress(QUrl(text.trimmed()))) {
        return texts.urlTip(QString()).trimmed();
    }
    return {};
}

void ProfilesViewModel::addFromUrl(const QString& url) {
    // The check is repeated here so that a caller who skipped it cannot start a download. The
    // address is trimmed just as it was for the check.
    if (addUrlError(url).isEmpty()) {
        runDetached(m_actions.addProfileFromUrl(url.trimmed()), QStringLiteral("addProfileFromUrl"));
    }
}

void ProfilesViewModel::sheetClosed() {
    m_actions.autoApplyProfile();
}

} // namespace nelmo

/*
 * Shows the stored scripts as rows and one profile's overwrite type and script choice beside them.
 * Two watches feed it: the profile list refreshes the cached m_profile through showProfile(), and
 * the script list refreshes the rows through showScripts(). Edits go the other way, as small
 * functions handed to the profiles provider by update(), and come back through the profile watch.
 * The preview runs as a detached coroutine that may outlast the object.
 */
#include "ui/profiles/overwrite_view_model.h"

#include "common/background_task.h"
#include "controller/run_detached.h"
#include "profile/profiles_ext.h"
#include "profile/yaml.h"
#include "state/store.h"
#include "ui/profiles/id_text.h"
#include "ui/profiles/profile_screen_links.h"

namespace nelmo {

OverwriteViewModel::OverwriteViewModel(QObject* parent)
    : OverwriteViewModel(ProfileScreenLinks::installed(), parent) {}

OverwriteViewModel::OverwriteViewModel(const ProfileScreenLinks& links, QObject* parent)
    : KeyedListModel(parent)
    , m_links(links)
    , m_profiles(links.store.profilesProvider) {
    m_profilesWatch = m_profiles.listen([this](const QList<Profile>& profiles) { showProfile(profiles); });
    m_scriptsWatch = links.store.scriptsProvider.listen(
        [this](const AsyncValue<QList<Script>>& value) {
            // While the list is loading or failed to load, there is nothing to choose.
            showScripts(value.state == AsyncValue<QList<Script>>::State::data && value.data
                            ? *value.data
                            : QList<Script>());
        },
        true);
}

OverwriteViewModel::~OverwriteViewModel() {
    // An empty std::function throws when called, and an exception leaving a destructor ends the
    // program, so links without this function are skipped.
    if (m_links.applyIfChanged) {
        m_links.applyIfChanged();
    }
}

int OverwriteViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OverwriteViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case scriptIdRole:
        return QString::number(row.id);
    case labelRole:
        return row.label;
    case chosenRole:
        // The mark is worked out from m_profile and is not part of Row, so showSnapshot cannot
        // notice it changing; showProfile() has to announce this role itself.
        return m_profile && m_profile->scriptId == row.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> OverwriteViewModel::roleNames() const {
    return {{scriptIdRole, "scriptId"}, {labelRole, "label"}, {chosenRole, "chosen"}};
}

QString OverwriteViewModel::profileId() const {
    return textOfId(m_profileId);
}

void OverwriteViewModel::setProfileId(const QString& profileId) {
    const std::optional<qint64> next = idFromText(profileId);
    if (next == m_profileId) {
        return;
    }
    m_profileId = next;
    // The list is read directly here, because the watch reports changes to the list and not a
    // change of the id looked up in it.
    showProfile(m_profiles.value());
}

QString OverwriteViewModel::overwriteType() const {
    const OverwriteType type = m_profile ? m_profile->overwriteType : OverwriteType::standard;
    return toStored(type);
}

QString OverwriteViewModel::scriptId() const {
    return m_profile && m_profile->scriptId ? QString::number(*m_profile->scriptId) : QString();
}

std::optional<Profile> OverwriteViewModel::profile() const {
    return ProfilesExt::getProfile(m_profiles.value(), m_profileId);
}

void OverwriteViewModel::showProfile(const QList<Profile>& profiles) {
    std::optional<Profile> next = ProfilesExt::getProfile(profiles, m_profileId);
    // Both helpers give no value for a missing profile. A standard profile that disappears
    // therefore counts as a type change, although overwriteType() reads the same before and after.
    const auto typeOf = [](const std::optional<Profile>& profile) {
        return profile ? std::optional(profile->overwriteType) : std::nullopt;
    };
    const auto scriptOf = [](const std::optional<Profile>& profile) {
        return profile ? profile->scriptId : std::nullopt;
    };
    const bool typeChanged = typeOf(next) != typeOf(m_profile);
    const bool scriptChanged = scriptOf(next) != scriptOf(m_profile);
    // The differences are taken before this line and the signals sent after it, since handlers
    // read m_profile again through data() and the getters.
    m_profile = std::move(next);
    if (scriptChanged && !m_rows.isEmpty()) {
        // The mark usually leaves one row and lands on another, so the whole range is announced
        // instead of searching for both. The check for rows keeps the last index from becoming -1.
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {chosenRole});
    }
    if (typeChanged || scriptChanged) {
        Q_EMIT profileChanged();
    }
}

void OverwriteViewModel::showScripts(const QList<Script>& scripts) {
    QList<Row> next;
    next.reserve(scripts.size());
    for (const Script& script : scripts) {
        next.append({script.id, script.label});
    }
    const qsizetype before = m_rows.size();
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.id; },
        [](const Row& shown, const Row& row) {
            return shown.label == row.label ? QList<int>() : QList<int>{labelRole};
        });
    if (before != m_rows.size()) {
        Q_EMIT countChanged();
    }
}

// The change receives the profile to alter and returns the altered copy, so each edit replaces one
// field and carries the others over. Without a profile id nothing is sent.
void OverwriteViewModel::update(const std::function<Profile(const Profile&)>& change) {
    if (m_profileId) {
        m_profiles.updateProfile(*m_profileId, change);
    }
}

void OverwriteViewModel::setOverwriteType(const QString& type) {
    const std::optional<OverwriteType> next = tryFromStored<OverwriteType>(type);
    if (!next) {
        return;
    }
    update([next](const Profile& profile) {
        Profile changed = profile;
        changed.overwriteType = *next;
        return changed;
    });
}

void OverwriteViewModel::chooseScript(const QString& scriptId) {
    bool ok = false;
    const qint64 id = scriptId.toLongLong(&ok);
    if (!ok) {
        return;
    }
    update([id](const Profile& profile) {
        Profile changed = profile;
        // The comparison uses the profile handed in, not the cached m_profile. With script 7
        // chosen, choosing 7 gives none and choosing 9 gives 9.
        changed.scriptId = profile.scriptId == id ? std::nullopt : std::optional(id);
        return changed;
    });
}

void OverwriteViewModel::preview() {
    if (const std::optional<Profile> shown = profile()) {
        runDetached(buildPreview(this, *shown), QStringLiteral("preview"));
    }
}

// Static, with the pointer and the profile taken by value, so that both live in the coroutine's
// frame. The links are read through self before the first co_await, while the caller still exists;
// after a wait the page may be gone, and self must be tested before use.
QCoro::Task<void> OverwriteViewModel::buildPreview(QPointer<OverwriteViewModel> self, Profile profile) {
    auto building = self->m_links.effectiveConfig(profile.id);
    const json::object config = co_await std::move(building);
    // The job captures its own copy of the map, so it does not depend on this coroutine's local
    // variable.
    auto encoding = runInBackground([config] { return Yaml::encode(json::value(config)); });
    const QString text = co_await std::move(encoding);
    if (self) {
        Q_EMIT self->previewReady(ProfileExt::realLabel(profile), text);
    }
}

} // namespace nelmo

/*
 * Works on profile lists by value: the caller's list is never modified, and a changed list comes
 * back as a new one. Labels are compared in their shown form, so a blank label competes as its id.
 */
#include "profile/profiles_ext.h"

#include "common/overwrite_label.h"

#include <algorithm>

namespace nelmo {

QString ProfileExt::updatingKey(const Profile& profile) {
    return QStringLiteral("profile_%1").arg(profile.id);
}

QString ProfileExt::realLabel(const Profile& profile) {
    const QString trimmed = profile.label.trimmed();
    return trimmed.isEmpty() ? QString::number(profile.id) : trimmed;
}

ProfilesExt::PutResult ProfilesExt::copyAndAddProfile(const QList<Profile>& profiles,
                                                      const Profile& profile) {
    // The entry with the same id is skipped, so saving a profile again under its own label does
    // not number it on.
    const auto takenByOther = [&](const QString& label) {
        return std::any_of(profiles.cbegin(), profiles.cend(), [&](const Profile& other) {
            return other.id != profile.id && other.label == label;
        });
    };
    Profile stored = profile;
    // Each round takes a label no other entry had before, so this ends within profiles.size() rounds.
    while (true) {
        const QString shown = ProfileExt::realLabel(stored);
        if (!takenByOther(shown)) {
            break;
        }
        // Reached only on a clash, so a free blank label stays blank; profile 7 without a label
        // becomes "7(1)" if another entry is labelled "7".
        stored.label = utils::getOverwriteLabel(shown);
    }
    QList<Profile> next = profiles;
    const auto entry =
        std::find_if(next.begin(), next.end(), [&](const Profile& p) { return p.id == profile.id; });
    if (entry != next.end()) {
        *entry = stored;
    } else {
        next.append(stored);
    }
    return {next, stored};
}

std::optional<Profile> ProfilesExt::getProfile(const QList<Profile>& profiles, std::optional<qint64> id) {
    if (!id) {
        return std::nullopt;
    }
    const auto found =
        std::find_if(profiles.cbegin(), profiles.cend(), [&](const Profile& p) { return p.id == *id; });
    // Gives a copy, which stays valid when the list changes.
    return found == profiles.cend() ? std::nullopt : std::optional<Profile>(*found);
}

} // namespace nelmo

#pragma once

// What the profile list needs of a profile besides its file: the key of a running update, the label
// shown, distinct labels in the list and the lookup by id.

#include "models/profile.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

namespace ProfileExt {

// "profile_" and the id in decimal: the key of the profile's busy flag while it updates.
QString updatingKey(const Profile& profile);
// The label trimmed, or the id in decimal when the label is blank.
QString realLabel(const Profile& profile);

} // namespace ProfileExt

namespace ProfilesExt {

struct PutResult {
    QList<Profile> profiles;
    // The profile as stored: with its label made distinct.
    Profile profile;

    bool operator==(const PutResult&) const = default;
};

// A new list with the profile in place of the entry with its id (appended when none), its label
// numbered on ("Home", "Home(1)", "Home(2)"...) while another entry holds the shown label. A label
// that is already distinct stays as given, untrimmed.
PutResult copyAndAddProfile(const QList<Profile>& profiles, const Profile& profile);

// The first profile with the id; none when there is none or no id is given.
std::optional<Profile> getProfile(const QList<Profile>& profiles, std::optional<qint64> id);

} // namespace ProfilesExt

} // namespace nelmo

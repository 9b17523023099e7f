#pragma once

// The home folder holds subscription addresses with their tokens and the panel session, so only its
// owner may read it. A folder that already existed with wider rights (made by hand, restored from a
// backup, or by an older build) is tightened at start.

#include <QString>
#include <QStringList>

namespace nelmo {

// Takes every right of the group and of others from the home folder and from everything under it:
// folders keep at most the owner's rights (0700), regular files at most the owner's read and write
// (0600). Symbolic links under the home are neither changed nor followed; the home itself may be one.
// Gives the entries that could not be tightened (owned by another user, for instance), each with the
// system's reason; the rest is tightened all the same.
QStringList tightenHomeRights(const QString& home);

} // namespace nelmo

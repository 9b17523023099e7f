#pragma once

#include <QString>

namespace nelmo {

// Below, equal to or above 0 as `a` is older than, equal to or newer than `b`: the three parts of
// "major.minor.patch" (missing ones count 0), then the build number after "+". A part that is not an
// integer throws std::invalid_argument.
int compareVersions(const QString& a, const QString& b);

} // namespace nelmo

#pragma once

// Conversions between the records of the application and the rows and write forms of the tables.
// The write forms carry every column, so an upsert rewrites a whole row, null values included.

#include "models/profile.h"
#include "models/profile_rule_link.h"
#include "models/rule.h"
#include "models/script.h"
#include "storage/database/companions.h"
#include "storage/database/rows.h"

#include <optional>

namespace nelmo {

Profile toProfile(const RawProfile& row);
Script toScript(const RawScript& row);
// The order key is the one of the link the rule was read with.
Rule toRule(const RawRule& row, const std::optional<QString>& order = std::nullopt);

// `order` replaces the profile's own position when given. The update interval is stored in whole
// milliseconds.
ProfilesCompanion toCompanion(const Profile& profile, std::optional<int> order = std::nullopt);
ScriptsCompanion toCompanion(const Script& script);
// The rule's order key belongs to its links, not to the rules table.
RulesCompanion toCompanion(const Rule& rule);
ProfileRuleLinksCompanion toCompanion(const ProfileRuleLink& link);

} // namespace nelmo

#pragma once

// The local rules carried across a sign-out: the rules the user added to the profiles, and the
// overwrite choice (added rules or a script) of the profile they came from. Kept as one JSON text in
// the preference "airport_preserved_local_rules_v1" until the next sign-in's profile takes them:
// {"rules":[{"id":..,"value":..,"order":..}],"overwriteType":"standard"|"script","scriptId":..|null}.
// Rule ids are 64-bit integers and are written and read exactly.

#include "common/record.h"
#include "models/rule.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

struct PreservedLocalRules {
    QList<Rule> rules;
    OverwriteType overwriteType = OverwriteType::standard;
    std::optional<qint64> scriptId;

    bool operator==(const PreservedLocalRules&) const = default;
    static constexpr auto describe() {
        return record<PreservedLocalRules>("PreservedLocalRules", field("rules", &PreservedLocalRules::rules),
                                           field("overwriteType", &PreservedLocalRules::overwriteType),
                                           field("scriptId", &PreservedLocalRules::scriptId));
    }
};

QString encodePreservedLocalRules(const PreservedLocalRules& preserved);

// None when the text does not read (not JSON, not an object, a rule of the wrong shape, an overwrite
// type that is not a text), with the warning "parseAirportPreservedLocalRulesSnap: <error>". An
// overwrite type of another name reads as standard; a script id that is not a number as none.
std::optional<PreservedLocalRules> parsePreservedLocalRules(const QString& text);

} // namespace nelmo

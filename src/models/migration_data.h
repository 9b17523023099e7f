#pragma once

// What a run of the stored-data migration hands to the start-up for storing: the configuration object
// (converted when it came from an older layout) and the rows made from it.

#include "common/json.h"
#include "common/record.h"
#include "models/profile.h"
#include "models/profile_rule_link.h"
#include "models/rule.h"
#include "models/script.h"

#include <QList>
#include <optional>

namespace nelmo {

struct MigrationData {
    std::optional<json::object> configMap;
    QList<Rule> rules;
    // Their texts are already in their files.
    QList<Script> scripts;
    QList<Profile> profiles;
    QList<ProfileRuleLink> links;

    bool operator==(const MigrationData&) const = default;
    static constexpr auto describe() {
        using M = MigrationData;
        return record<M>("MigrationData", field("configMap", &M::configMap), field("rules", &M::rules),
                         field("scripts", &M::scripts), field("profiles", &M::profiles),
                         field("links", &M::links));
    }
};

} // namespace nelmo

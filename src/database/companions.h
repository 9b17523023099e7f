/*
 * Describes what can be written to the scripts, rules and profile rule link tables. Each struct
 * wraps its columns in Value and lists them in describe(), where a member pointer ties a name to
 * its field. Where the column is called otherwise than the field, `.key` gives the column's name,
 * so a C++ field can be renamed without touching the stored name.
 */
#pragma once

// The write forms of the tables. JSON keys name the columns; `.required()` marks the fields an insert
// must carry.

#include "common/date_time.h"
#include "common/record.h"
#include "database/write_form.h"
#include "enum/enums.h"

#include <QString>
#include <optional>

namespace nelmo {

// The id is not required, so an insert may leave it out, while the label and the update time must
// be given.
struct ScriptsCompanion {
    Value<qint64> id;
    Value<QString> label;
    Value<DateTime> lastUpdateTime;

    bool operator==(const ScriptsCompanion&) const = default;
    static constexpr auto describe() {
        return record<ScriptsCompanion>(
            "ScriptsCompanion", field("id", &ScriptsCompanion::id),
            field("label", &ScriptsCompanion::label).required(),
            field("lastUpdateTime", &ScriptsCompanion::lastUpdateTime).key("last_update_time").required());
    }
};

struct RulesCompanion {
    Value<qint64> id;
    Value<QString> value;

    bool operator==(const RulesCompanion&) const = default;
    static constexpr auto describe() {
        return record<RulesCompanion>("RulesCompanion", field("id", &RulesCompanion::id),
                                      field("value", &RulesCompanion::value).required());
    }
};

// Unlike the other two forms, the id here is text and required, so whoever inserts a link has to
// supply it. The profile, scene and order may be left out, and their inner optional also lets them
// be written as no value.
struct ProfileRuleLinksCompanion {
    Value<QString> id;
    Value<std::optional<qint64>> profileId;
    Value<qint64> ruleId;
    Value<std::optional<RuleScene>> scene;
    Value<std::optional<QString>> order;

    bool operator==(const ProfileRuleLinksCompanion&) const = default;
    static constexpr auto describe() {
        using C = ProfileRuleLinksCompanion;
        return record<C>("ProfileRuleLinksCompanion", field("id", &C::id).required(),
                         field("profileId", &C::profileId).key("profile_id"),
                         field("ruleId", &C::ruleId).key("rule_id").required(), field("scene", &C::scene),
                         field("order", &C::order));
    }
};

} // namespace nelmo

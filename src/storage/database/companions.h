/*
 * Defines what can be written to the profile, script, rule and rule-link tables. Each struct holds
 * its columns in Value wrappers, and its describe() builds a compile-time record that ties every
 * member to a name and a column key. An optional inside Value marks a column that may be null,
 * which differs from a column the write leaves out; none of these is required.
 */
#pragma once

// The write forms of the tables. JSON keys name the columns; `.required()` marks the fields an insert
// must carry.

#include "common/date_time.h"
#include "common/record.h"
#include "enum/enums.h"
#include "models/subscription_info.h"
#include "storage/database/write_form.h"

#include <QString>
#include <optional>

namespace nelmo {

// The id is not marked required, so an insert may leave it out.
struct ProfilesCompanion {
    Value<qint64> id;
    Value<QString> label;
    Value<std::optional<QString>> currentGroupName;
    Value<QString> url;
    Value<std::optional<DateTime>> lastUpdateDate;
    Value<OverwriteType> overwriteType;
    Value<std::optional<qint64>> scriptId;
    // A plain count of milliseconds: one hour is 3600000.
    Value<qint64> autoUpdateDurationMillis;
    Value<std::optional<SubscriptionInfo>> subscriptionInfo;
    Value<bool> autoUpdate;
    Value<OrderedMap<QString, QString>> selectedMap;
    Value<OrderedSet<QString>> unfoldSet;
    // Position in the list from 0, as Profiles::reorder writes it: the profile at index 2 gets 2.
    Value<std::optional<qint64>> order;

    bool operator==(const ProfilesCompanion&) const = default;
    static constexpr auto describe() {
        using C = ProfilesCompanion;
        // A member missing from this list is not part of the record, so a new column needs an
        // entry here too. Without key() the field name is also the column name: `label` stays as
        // it is, `overwriteType` becomes overwrite_type.
        return record<C>("ProfilesCompanion", field("id", &C::id), field("label", &C::label).required(),
                         field("currentGroupName", &C::currentGroupName).key("current_group_name"),
                         field("url", &C::url).required(),
                         field("lastUpdateDate", &C::lastUpdateDate).key("last_update_date"),
                         field("overwriteType", &C::overwriteType).key("overwrite_type").required(),
                         field("scriptId", &C::scriptId).key("script_id"),
                         field("autoUpdateDurationMillis", &C::autoUpdateDurationMillis)
                             .key("auto_update_duration_millis")
                             .required(),
                         field("subscriptionInfo", &C::subscriptionInfo).key("subscription_info"),
                         field("autoUpdate", &C::autoUpdate).key("auto_update").required(),
                         field("selectedMap", &C::selectedMap).key("selected_map").required(),
                         field("unfoldSet", &C::unfoldSet).key("unfold_set").required(),
                         field("order", &C::order));
    }
};

// Holds no script text; that belongs in the file AppPath::getScriptPath names by id.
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

// Has no profile, scene or order: those belong to the link rows below.
struct RulesCompanion {
    Value<qint64> id;
    Value<QString> value;

    bool operator==(const RulesCompanion&) const = default;
    static constexpr auto describe() {
        return record<RulesCompanion>("RulesCompanion", field("id", &RulesCompanion::id),
                                      field("value", &RulesCompanion::value).required());
    }
};

struct ProfileRuleLinksCompanion {
    // A string and required, unlike the integer ids above, so the writer has to supply it.
    Value<QString> id;
    Value<std::optional<qint64>> profileId;
    Value<qint64> ruleId;
    Value<std::optional<RuleScene>> scene;
    // A text key compared by sorting, where the larger key is shown higher. Profiles use integers
    // instead, with the smallest first.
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

/*
 * Holds the values of a result row on their way from a statement to the application's records,
 * which the conversions build from them. Each struct has a `describe` list that pairs a name with
 * each member, so generic code can walk the record without knowing its type. A new column
 * therefore needs both a member and an entry there, at the same position. Optional members stand
 * for values that may be null.
 */
#pragma once

// Row records: what reading one row of a table gives, one field per column in column order.

#include "common/date_time.h"
#include "common/record.h"
#include "enum/enums.h"
#include "models/subscription_info.h"

#include <QString>
#include <optional>

namespace nelmo {

// Differs from `Profile` in keeping the interval as a millisecond count and the position as a
// 64-bit integer; `toProfile` converts both.
struct RawProfile {
    qint64 id = 0;
    QString label;
    std::optional<QString> currentGroupName;
    QString url;
    std::optional<DateTime> lastUpdateDate;
    OverwriteType overwriteType = OverwriteType::standard;
    std::optional<qint64> scriptId;
    qint64 autoUpdateDurationMillis = 0;
    std::optional<SubscriptionInfo> subscriptionInfo;
    bool autoUpdate = true;
    OrderedMap<QString, QString> selectedMap;
    OrderedSet<QString> unfoldSet;
    // Null and 0 are different: 0 is the first place that `ProfilesDao::setAll` assigns, while
    // null sorts behind every number.
    std::optional<qint64> order;

    bool operator==(const RawProfile&) const = default;
    static constexpr auto describe() {
        using R = RawProfile;
        return record<R>("RawProfile", field("id", &R::id), field("label", &R::label),
                         field("currentGroupName", &R::currentGroupName), field("url", &R::url),
                         field("lastUpdateDate", &R::lastUpdateDate),
                         field("overwriteType", &R::overwriteType), field("scriptId", &R::scriptId),
                         field("autoUpdateDurationMillis", &R::autoUpdateDurationMillis),
                         field("subscriptionInfo", &R::subscriptionInfo), field("autoUpdate", &R::autoUpdate),
                         field("selectedMap", &R::selectedMap), field("unfoldSet", &R::unfoldSet),
                         field("order", &R::order));
    }
};

struct RawScript {
    qint64 id = 0;
    QString label;
    // Not optional, unlike a profile's `lastUpdateDate`: a script row has to carry a time.
    DateTime lastUpdateTime;

    bool operator==(const RawScript&) const = default;
    static constexpr auto describe() {
        return record<RawScript>("RawScript", field("id", &RawScript::id), field("label", &RawScript::label),
                                 field("lastUpdateTime", &RawScript::lastUpdateTime));
    }
};

// The joined rule query selects these two columns first and reads the link's order key at index 2,
// so a third column here would shift that index.
struct RawRule {
    qint64 id = 0;
    QString value;

    bool operator==(const RawRule&) const = default;
    static constexpr auto describe() {
        return record<RawRule>("RawRule", field("id", &RawRule::id), field("value", &RawRule::value));
    }
};

struct RawProfileRuleLink {
    QString id;
    // Null for a link that belongs to no profile; `RulesDao::allAddedRules` lists such links for
    // whichever profile is asked for.
    std::optional<qint64> profileId;
    qint64 ruleId = 0;
    std::optional<RuleScene> scene;
    // A text key compared as a string, not a number, and read highest first with null at the end.
    std::optional<QString> order;

    bool operator==(const RawProfileRuleLink&) const = default;
    static constexpr auto describe() {
        // These are member names, not SQL names: the statements write `profileId` as "profile_id"
        // and `ruleId` as "rule_id".
        return record<RawProfileRuleLink>(
            "RawProfileRuleLink", field("id", &RawProfileRuleLink::id),
            field("profileId", &RawProfileRuleLink::profileId), field("ruleId", &RawProfileRuleLink::ruleId),
            field("scene", &RawProfileRuleLink::scene), field("order", &RawProfileRuleLink::order));
    }
};

} // namespace nelmo

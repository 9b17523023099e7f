/*
 * Copies records field by field in both directions: rows read from the tables become profiles,
 * scripts and rules, and these become the companion forms that the DAOs upsert. The functions
 * share no state and run no statements. Two profile values change type on the way: the update
 * interval, a duration here and a millisecond count in the table, and the position, an int here
 * and a 64-bit integer there.
 */
#include "storage/database/conversions.h"

#include <chrono>

namespace nelmo {

Profile toProfile(const RawProfile& row) {
    Profile profile;
    profile.id = row.id;
    profile.label = row.label;
    profile.currentGroupName = row.currentGroupName;
    profile.url = row.url;
    profile.lastUpdateDate = row.lastUpdateDate;
    profile.autoUpdateDuration = std::chrono::milliseconds(row.autoUpdateDurationMillis);
    profile.subscriptionInfo = row.subscriptionInfo;
    profile.autoUpdate = row.autoUpdate;
    profile.selectedMap = row.selectedMap;
    profile.unfoldSet = row.unfoldSet;
    profile.overwriteType = row.overwriteType;
    profile.scriptId = row.scriptId;
    // A missing position stays missing instead of turning into 0, which is a real place in the
    // list.
    if (row.order) {
        profile.order = int(*row.order);
    }
    return profile;
}

Script toScript(const RawScript& row) {
    return {.id = row.id, .label = row.label, .lastUpdateTime = row.lastUpdateTime};
}

Rule toRule(const RawRule& row, const std::optional<QString>& order) {
    return {.id = row.id, .value = row.value, .order = order};
}

ProfilesCompanion toCompanion(const Profile& profile, std::optional<int> order) {
    // The test is for presence, not for value, so an explicit 0 wins: `order` 0 with a profile at
    // 5 gives 0, no `order` gives 5, and neither gives null.
    const std::optional<int> position = order ? order : profile.order;
    return {
        .id = profile.id,
        .label = profile.label,
        .currentGroupName = profile.currentGroupName,
        .url = profile.url,
        .lastUpdateDate = profile.lastUpdateDate,
        .overwriteType = profile.overwriteType,
        .scriptId = profile.scriptId,
        .autoUpdateDurationMillis =
            qint64(std::chrono::duration_cast<std::chrono::milliseconds>(profile.autoUpdateDuration).count()),
        .subscriptionInfo = profile.subscriptionInfo,
        .autoUpdate = profile.autoUpdate,
        .selectedMap = profile.selectedMap,
        .unfoldSet = profile.unfoldSet,
        .order = position ? std::optional<qint64>(*position) : std::nullopt,
    };
}

ScriptsCompanion toCompanion(const Script& script) {
    return {.id = script.id, .label = script.label, .lastUpdateTime = script.lastUpdateTime};
}

RulesCompanion toCompanion(const Rule& rule) {
    return {.id = rule.id, .value = rule.value};
}

ProfileRuleLinksCompanion toCompanion(const ProfileRuleLink& link) {
    // The row id is the link's own key, the same value by which RulesDao looks links up and
    // deletes them.
    return {.id = link.key(),
            .profileId = link.profileId,
            .ruleId = link.ruleId,
            .scene = link.scene,
            .order = link.order};
}

} // namespace nelmo

#pragma once

// The tie between a rule and a profile: the rule is added to that profile or disabled in it. A link
// without profile and scene makes the rule global.

#include "common/record.h"

#include <QString>
#include <optional>

namespace nelmo {

struct ProfileRuleLink {
    std::optional<qint64> profileId;
    qint64 ruleId = 0;
    std::optional<RuleScene> scene;
    std::optional<QString> order;

    // The link's row id: profile id, rule id and scene name joined with "_", absent ones left out
    // ("7_42_added"; a global rule: "42").
    QString key() const;

    bool operator==(const ProfileRuleLink&) const = default;
    static constexpr auto describe() {
        return record<ProfileRuleLink>("ProfileRuleLink", field("profileId", &ProfileRuleLink::profileId),
                                       field("ruleId", &ProfileRuleLink::ruleId),
                                       field("scene", &ProfileRuleLink::scene),
                                       field("order", &ProfileRuleLink::order));
    }
};

} // namespace nelmo

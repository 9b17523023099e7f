/*
 * Holds table rows as plain values that can be compared field by field. Each describe() lists the
 * fields in the order they are declared, which is the column order, so a new column has to go into
 * both lists at the same place. The names carry no separate `.key` here, unlike in the write
 * forms.
 */
#pragma once

// Row records: what reading one row of a table gives, one field per column in column order.

#include "common/date_time.h"
#include "common/record.h"
#include "enum/enums.h"

#include <QString>
#include <optional>

namespace nelmo {

struct RawScript {
    qint64 id = 0;
    QString label;
    DateTime lastUpdateTime;

    bool operator==(const RawScript&) const = default;
    static constexpr auto describe() {
        return record<RawScript>("RawScript", field("id", &RawScript::id), field("label", &RawScript::label),
                                 field("lastUpdateTime", &RawScript::lastUpdateTime));
    }
};

struct RawRule {
    qint64 id = 0;
    QString value;

    bool operator==(const RawRule&) const = default;
    static constexpr auto describe() {
        return record<RawRule>("RawRule", field("id", &RawRule::id), field("value", &RawRule::value));
    }
};

// Joins a rule to a profile by their ids. The profile, scene and order are optional because a link
// may lack them; an empty optional stays distinct from a profile id of 0 or an empty order text.
struct RawProfileRuleLink {
    QString id;
    std::optional<qint64> profileId;
    qint64 ruleId = 0;
    std::optional<RuleScene> scene;
    std::optional<QString> order;

    bool operator==(const RawProfileRuleLink&) const = default;
    static constexpr auto describe() {
        return record<RawProfileRuleLink>(
            "RawProfileRuleLink", field("id", &RawProfileRuleLink::id),
            field("profileId", &RawProfileRuleLink::profileId), field("ruleId", &RawProfileRuleLink::ruleId),
            field("scene", &RawProfileRuleLink::scene), field("order", &RawProfileRuleLink::order));
    }
};

} // namespace nelmo

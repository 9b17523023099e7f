/*
 * Reads the invitation answers, whose shape varies: figures come as an object or a bare array, and
 * an invitee's address under one of several keys. Odd shapes of the figures or the code list fall
 * back to zeros or an empty list, but an answer that is not an object throws.
 */
#include "airport/v2_invite_records.h"

namespace nelmo {

V2InviteStat V2InviteStat::fromAny(const json::value& value) {
    if (value.is_object()) {
        return recordFromJson<V2InviteStat>(value);
    }
    if (!value.is_array() || value.get_array().empty()) {
        return {};
    }
    const json::array& values = value.get_array();
    // An index past the end gives 0, so a short array fills only its leading figures.
    const auto at = [&](std::size_t index) { return index < values.size() ? tolerantInt(values[index]) : 0; };
    if (values.size() >= 6) {
        return {at(0), at(1), at(2), at(3), at(4), at(5)};
    }
    // For example, [12, 3400, 500, 10, 900] gives 12 invitees, commission 3400, 500 pending, rate
    // 10 and balance 900.
    return {.totalInviteeCount = at(0),
            .validInviteeCount = 0,
            .totalCommission = at(1),
            .pendingCommission = at(2),
            .commissionRate = at(3),
            .commissionBalance = at(4)};
}

V2InviteData V2InviteData::fromJson(const json::value& value) {
    if (!value.is_object()) {
        throwJsonType("object", value);
    }
    const json::object& object = value.get_object();
    V2InviteData data{.stat = V2InviteStat::fromAny(memberOf(object, "stat"))};
    if (const json::value& codes = memberOf(object, "codes"); codes.is_array()) {
        for (const json::value& element : codes.get_array()) {
            // Elements that are not objects are skipped, and the other codes keep their order.
            if (element.is_object()) {
                data.codes.append(recordFromJson<V2InviteCode>(element));
            }
        }
    }
    return data;
}

std::optional<V2InviteCode> V2InviteData::primaryCode() const {
    for (const V2InviteCode& code : codes) {
        if (code.status == 0 && !code.code.isEmpty()) {
            return code;
        }
    }
    return codes.isEmpty() ? std::nullopt : std::optional<V2InviteCode>(codes.first());
}

V2InviteRecord V2InviteRecord::fromJson(const json::value& value) {
    V2InviteRecord record = recordFromJson<V2InviteRecord>(value);
    const json::object& object = value.get_object();
    // The order is the precedence. Only null passes on to the next key, so an empty text ends the
    // search.
    for (const std::string_view key : {"invitee_email", "email", "user_email"}) {
        if (const json::value& email = memberOf(object, key); !email.is_null()) {
            record.email = textForm(email);
            break;
        }
    }
    return record;
}

} // namespace nelmo

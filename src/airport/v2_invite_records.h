#pragma once

// Invitations: the account's invite codes with its commission figures (the data of GET
// "/user/invite/fetch") and the people it invited (elements of GET "/user/invite/details").

#include "airport/panel_readers.h"
#include "common/record.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

struct V2InviteCode {
    QString code;
    // 0: usable.
    qint64 status = 0;

    bool operator==(const V2InviteCode&) const = default;
    static constexpr auto describe() {
        return record<V2InviteCode>("V2InviteCode", field("code", &V2InviteCode::code).readWith(textForm),
                                    field("status", &V2InviteCode::status).readWith(tolerantInt));
    }
};

struct V2InviteStat {
    qint64 totalInviteeCount = 0;
    qint64 validInviteeCount = 0;
    // Cents.
    qint64 totalCommission = 0;
    qint64 pendingCommission = 0;
    qint64 commissionRate = 0;
    qint64 commissionBalance = 0;

    // An object with the six members, or the panel's array form: six values or more in field order;
    // fewer leave out the valid invitees (total, commission, pending, rate, balance). Anything else,
    // an empty array among them, gives zeros.
    static V2InviteStat fromAny(const json::value& value);

    bool operator==(const V2InviteStat&) const = default;
    static constexpr auto describe() {
        return record<V2InviteStat>("V2InviteStat",
                                    field("totalInviteeCount", &V2InviteStat::totalInviteeCount)
                                        .key("total_invitee_count")
                                        .readWith(tolerantInt),
                                    field("validInviteeCount", &V2InviteStat::validInviteeCount)
                                        .key("valid_invitee_count")
                                        .readWith(tolerantInt),
                                    field("totalCommission", &V2InviteStat::totalCommission)
                                        .key("total_commission")
                                        .readWith(tolerantInt),
                                    field("pendingCommission", &V2InviteStat::pendingCommission)
                                        .key("pending_commission")
                                        .readWith(tolerantInt),
                                    field("commissionRate", &V2InviteStat::commissionRate)
                                        .key("commission_rate")
                                        .readWith(tolerantInt),
                                    field("commissionBalance", &V2InviteStat::commissionBalance)
                                        .key("commission_balance")
                                        .readWith(tolerantInt));
    }
};

struct V2InviteData {
    QList<V2InviteCode> codes;
    V2InviteStat stat;

    static V2InviteData fromJson(const json::value& value);

    // The first usable code with a text, else the first code; none without codes.
    std::optional<V2InviteCode> primaryCode() const;

    bool operator==(const V2InviteData&) const = default;
    static constexpr auto describe() {
        return record<V2InviteData>("V2InviteData", field("codes", &V2InviteData::codes).transient(),
                                    field("stat", &V2InviteData::stat).transient());
    }
};

struct V2InviteRecord {
    // The first of "invitee_email", "email", "user_email" that holds a value.
    QString email;
    // Cents.
    qint64 amount = 0;
    qint64 createdAt = 0;

    static V2InviteRecord fromJson(const json::value& value);

    bool operator==(const V2InviteRecord&) const = default;
    static constexpr auto describe() {
        return record<V2InviteRecord>(
            "V2InviteRecord", field("email", &V2InviteRecord::email).transient(),
            field("amount", &V2InviteRecord::amount).key("get_amount").readWith(tolerantInt),
            field("createdAt", &V2InviteRecord::createdAt).key("created_at").readWith(tolerantInt));
    }
};

} // namespace nelmo

// The signed-in account: session end, subscription, account figures, password, plans and invitations.

#include "form_input.h"
#include "panel_answers.h"
#include "route_table.h"

#include <QRandomGenerator>
#include <algorithm>

namespace nelmo::standin_panel {

namespace {

HttpAnswer logout(RouteContext& context) {
    // Ends only the session that made the request; other sessions of the account go on, unlike
    // after a password change.
    context.store.revokeSession(context.sessionToken);
    return dataAnswer(true);
}

HttpAnswer subscription(RouteContext& context) {
    const Account& account = *context.account;
    // The plan is null both when the account has none and when its id matches no plan in the
    // store. In the second case plan_id still shows the id.
    const Plan* plan = account.planId ? context.store.findPlan(*account.planId) : nullptr;
    return dataAnswer(json::object{
        {"plan_id", toJson(account.planId)},
        {"token", toJsonString(account.token)},
        {"expired_at", toJson(account.expiredAt)},
        {"u", account.upload},
        {"d", account.download},
        {"transfer_enable", account.transferEnable},
        {"email", toJsonString(account.email)},
        {"subscribe_url", toJsonString(context.origin + QStringLiteral("/sub?token=") + account.token)},
        {"reset_day", toJson(account.resetDay)},
        {"plan", plan ? toJson(*plan) : json::value(nullptr)},
    });
}

// A stock panel names no account id here.
HttpAnswer info(RouteContext& context) {
    const Account& account = *context.account;
    return dataAnswer(json::object{
        {"email", toJsonString(account.email)},
        {"plan_id", toJson(account.planId)},
        {"transfer_enable", account.transferEnable},
        {"expired_at", toJson(account.expiredAt)},
        {"balance", account.balance},
        {"commission_balance", account.commissionBalance},
    });
}

// A changed password ends every session of the account.
HttpAnswer changePassword(RouteContext& context) {
    FormInput form(context.request);
    const QString oldPassword = form.text("old_password");
    const QString newPassword = form.password("new_password");
    if (auto failed = form.failure()) {
        return *failed;
    }
    // A live session is not enough to change the password; the old one must match exactly.
    if (context.account->password != oldPassword) {
        return messageAnswer(500, QStringLiteral("The old password is wrong"));
    }
    context.account->password = newPassword;
    // This includes the session of this very request, so the client has to sign in again with the
    // new password.
    context.store.revokeSessionsOf(context.account->id);
    return dataAnswer(true);
}

HttpAnswer plans(RouteContext& context) {
    // The full list goes to every account, whatever plan it has.
    return dataAnswer(toJson(context.store.plans));
}

// Only the codes not used yet.
HttpAnswer invites(RouteContext& context) {
    const Invites* found = context.store.findInvites(context.account->id);
    // An account without an invites entry is answered from an empty one, and nothing is added to
    // the store by asking.
    const Invites invites = found ? *found : Invites{};
    QList<InviteCode> unused;
    std::copy_if(invites.codes.cbegin(), invites.codes.cend(), std::back_inserter(unused),
                 [](const InviteCode& code) { return code.status == 0; });
    // The figures have two shapes, chosen by statAsObject: an object with named fields, or a bare
    // list.
    return dataAnswer(json::object{
        {"codes", toJson(unused)},
        {"stat", invites.statAsObject ? toJson(invites.stat) : json::value(invites.stat.toList())},
    });
}

// A new code of eight characters, up to five unused codes per account.
HttpAnswer makeInviteCode(RouteContext& context) {
    constexpr qsizetype kMostUnusedCodes = 5;
    // A reference, so the code appended below lands in the store.
    Invites& invites = context.store.invitesOf(context.account->id);
    // Used codes do not count: four unused and ten used still allow a new one, while five unused
    // refuse it.
    if (std::count_if(invites.codes.cbegin(), invites.codes.cend(),
                      [](const InviteCode& code) { return code.status == 0; }) >= kMostUnusedCodes) {
        return messageAnswer(500, QStringLiteral("The maximum number of creations has been reached"));
    }
    // I, O, i, l, o, 0 and 1 are left out, as they are easily mistaken for one another. That
    // leaves 55 characters, and bounded() picks an index from 0 to 54.
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789");
    QString code;
    for (int i = 0; i < 8; ++i) {
        code += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
    }
    invites.codes.append(InviteCode{.code = code});
    return dataAnswer(true);
}

// Newest first, a page of `page_size` records (at least 10, else 10; `pageSize` means nothing here),
// with the whole count beside them. A record names the order, not the invitee.
HttpAnswer inviteDetails(RouteContext& context) {
    const QUrlQuery query = context.request.query();
    // Pages count from 1. A missing or unreadable number becomes 0 and is raised to 1, as are
    // negative ones.
    const qint64 current = std::max<qint64>(1, query.queryItemValue(QStringLiteral("current")).toLongLong());
    const qint64 asked = query.queryItemValue(QStringLiteral("page_size")).toLongLong();
    const qint64 pageSize = asked >= 10 ? asked : 10;
    const Invites* found = context.store.findInvites(context.account->id);
    // Works on a copy, so the filter and the sort below do not touch the stored records.
    QList<InviteRecord> records = found ? found->details : QList<InviteRecord>{};
    // Records that earned nothing go before the paging, so they neither take a place on a page nor
    // count in the total.
    records.removeIf([](const InviteRecord& record) { return record.getAmount <= 0; });
    // Stable, so records of the same second keep their stored order and do not move between pages
    // from one request to the next.
    std::stable_sort(records.begin(), records.end(),
                     [](const InviteRecord& a, const InviteRecord& b) { return a.createdAt > b.createdAt; });
    json::array page;
    // With 23 records and a page size of 10, page 3 runs from index 20 to 22. Page 4 would start
    // at 30, past the end, so its list is empty while the total still says 23.
    for (qint64 i = (current - 1) * pageSize; i < std::min<qint64>(records.size(), current * pageSize); ++i) {
        json::object entry = toJson(records[i]).get_object();
        // Without an address the key is left out altogether instead of being sent with an empty
        // value.
        if (!records[i].inviteeEmail) {
            entry.erase("invitee_email");
        }
        page.push_back(std::move(entry));
    }
    return jsonAnswer(200, json::object{{"data", std::move(page)}, {"total", records.size()}});
}

} // namespace

// The methods are matched exactly by the panel, so logout and invite/save answer to GET although
// they change the store, and a POST to them gets 405. Access::user guarantees the account these
// handlers read.
void addUserRoutes(RouteTable& table) {
    table.add(QStringLiteral("/user/logout"), "GET", Access::user, logout);
    table.add(QStringLiteral("/user/getSubscribe"), "GET", Access::user, subscription);
    table.add(QStringLiteral("/user/info"), "GET", Access::user, info);
    table.add(QStringLiteral("/user/changePassword"), "POST", Access::user, changePassword);
    table.add(QStringLiteral("/user/plan/fetch"), "GET", Access::user, plans);
    table.add(QStringLiteral("/user/invite/fetch"), "GET", Access::user, invites);
    table.add(QStringLiteral("/user/invite/save"), "GET", Access::user, makeInviteCode);
    table.add(QStringLiteral("/user/invite/details"), "GET", Access::user, inviteDetails);
}

} // namespace nelmo::standin_panel

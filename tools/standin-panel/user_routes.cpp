// The signed-in account: session end, subscription, account figures, password, plans and invitations.

#include "form_input.h"
#include "panel_answers.h"
#include "route_table.h"

namespace nelmo::standin_panel {

namespace {

HttpAnswer logout(RouteContext& context) {
    context.store.revokeSession(context.sessionToken);
    return dataAnswer(true);
}

HttpAnswer subscription(RouteContext& context) {
    const Account& account = *context.account;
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

HttpAnswer info(RouteContext& context) {
    const Account& account = *context.account;
    return dataAnswer(json::object{
        {"id", account.id},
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
    if (context.account->password != oldPassword) {
        return failAnswer(QStringLiteral("The old password is wrong"));
    }
    context.account->password = newPassword;
    context.store.revokeSessionsOf(context.account->id);
    return dataAnswer(true);
}

HttpAnswer plans(RouteContext& context) {
    return dataAnswer(toJson(context.store.plans));
}

HttpAnswer invites(RouteContext& context) {
    const Invites* found = context.store.findInvites(context.account->id);
    const Invites invites = found ? *found : Invites{};
    return dataAnswer(json::object{
        {"codes", toJson(invites.codes)},
        {"stat", invites.statAsList ? json::value(invites.stat.toList()) : toJson(invites.stat)},
    });
}

HttpAnswer inviteDetails(RouteContext& context) {
    const Invites* found = context.store.findInvites(context.account->id);
    return dataAnswer(found ? toJson(found->details) : json::array());
}

} // namespace

void addUserRoutes(RouteTable& table) {
    table.add(QStringLiteral("/user/logout"), "GET", Access::user, logout);
    table.add(QStringLiteral("/user/getSubscribe"), "GET", Access::user, subscription);
    table.add(QStringLiteral("/user/info"), "GET", Access::user, info);
    table.add(QStringLiteral("/user/changePassword"), "POST", Access::user, changePassword);
    table.add(QStringLiteral("/user/plan/fetch"), "GET", Access::user, plans);
    table.add(QStringLiteral("/user/invite/fetch"), "GET", Access::user, invites);
    table.add(QStringLiteral("/user/invite/details"), "GET", Access::user, inviteDetails);
}

} // namespace nelmo::standin_panel

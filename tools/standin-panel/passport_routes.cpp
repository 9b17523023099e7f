// Sign-in, registration, e-mail codes and password reset.

#include "form_input.h"
#include "panel_answers.h"
#include "route_table.h"

#include <algorithm>

namespace nelmo::standin_panel {

namespace {

// A new session for the account, in the shape a sign-in answers.
HttpAnswer sessionAnswer(PanelStore& store, const Account& account) {
    // Two separate credentials go out: token is the account's own, which the /sub address carries,
    // while auth_data is a session issued by this very call. is_admin is fixed at 0.
    return dataAnswer(json::object{{"token", toJsonString(account.token)},
                                   {"is_admin", 0},
                                   {"auth_data", toJsonString(store.issueSession(account.id))}});
}

// Looks through the codes of all accounts, since the one who registers does not say whose code it
// is. Status 0 marks an unused code, and the comparison is case-sensitive.
bool isUsableInviteCode(const PanelStore& store, const QString& code) {
    return std::any_of(store.invites.cbegin(), store.invites.cend(), [&](const Invites& invites) {
        return std::any_of(invites.codes.cbegin(), invites.codes.cend(),
                           [&](const InviteCode& entry) { return entry.status == 0 && entry.code == code; });
    });
}

HttpAnswer login(RouteContext& context) {
    FormInput form(context.request);
    const QString email = form.email("email");
    const QString password = form.password("password");
    // The fields are read first and the failure is asked for once, so neither value may be used
    // above this check.
    if (auto failed = form.failure()) {
        return *failed;
    }
    const Account* account = context.store.findAccountByEmail(email);
    // An unknown email and a wrong password share one answer. The null test has to come first, as
    // the second half reads through the pointer.
    if (!account || account->password != password) {
        return messageAnswer(500, QStringLiteral("Incorrect email or password"));
    }
    return sessionAnswer(context.store, *account);
}

HttpAnswer registerAccount(RouteContext& context) {
    FormInput form(context.request);
    const QString email = form.email("email");
    const QString password = form.password("password");
    const std::optional<QString> inviteCode = form.optionalText("invite_code");
    if (auto failed = form.failure()) {
        return *failed;
    }
    if (context.store.findAccountByEmail(email)) {
        return messageAnswer(500, QStringLiteral("Email already exists"));
    }
    // Registering without a code is allowed; a code that was given must match an unused one.
    if (inviteCode && !isUsableInviteCode(context.store, *inviteCode)) {
        return messageAnswer(500, QStringLiteral("Invalid invitation code"));
    }
    // The store's registration is the template of a new account: whatever is not overwritten
    // below, such as its traffic, comes from there.
    Account account = context.store.registration;
    account.id = 0;
    account.email = email;
    account.password = password;
    account.token.clear();
    // The session is made for the account addAccount returns, not for the local copy, whose id is
    // 0 and whose token is empty.
    return sessionAnswer(context.store, context.store.addAccount(std::move(account)));
}

HttpAnswer sendEmailVerify(RouteContext& context) {
    FormInput form(context.request);
    const QString email = form.email("email");
    if (auto failed = form.failure()) {
        return *failed;
    }
    // No account is looked up here, so an address not registered yet gets a code too. The answer
    // only says true and does not carry the code.
    context.store.issueEmailCode(email);
    return dataAnswer(true);
}

HttpAnswer forget(RouteContext& context) {
    FormInput form(context.request);
    const QString email = form.email("email");
    const QString password = form.password("password");
    const qint64 code = form.integer("email_code");
    if (auto failed = form.failure()) {
        return *failed;
    }
    // The code is compared as a number: "012345" was sent as 12345.
    const std::optional<QString> issued = context.store.emailCode(email);
    if (!issued || issued->toLongLong() != code) {
        return messageAnswer(500, QStringLiteral("Incorrect email verification code"));
    }
    // The code is checked before the account, so an unregistered address is reported as such only
    // to a caller who has its code.
    Account* account = context.store.findAccountByEmail(email);
    if (!account) {
        return messageAnswer(500, QStringLiteral("This email is not registered in the system"));
    }
    account->password = password;
    // Used up only once the password is set; the failed attempts above return earlier and leave
    // the code in place.
    context.store.consumeEmailCode(email);
    return dataAnswer(true);
}

} // namespace

void addPassportRoutes(RouteTable& table) {
    table.add(QStringLiteral("/passport/auth/login"), "POST", Access::guest, login);
    table.add(QStringLiteral("/passport/auth/register"), "POST", Access::guest, registerAccount);
    table.add(QStringLiteral("/passport/comm/sendEmailVerify"), "POST", Access::guest, sendEmailVerify);
    table.add(QStringLiteral("/passport/auth/forget"), "POST", Access::guest, forget);
}

} // namespace nelmo::standin_panel

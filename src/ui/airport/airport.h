#pragma once

// The panel account as the screens see it (singleton `Airport`): the sign-in gate that decides between
// the sign-in page and the home frame, the language choices of the sign-in shell, the view models of
// the sign-in forms (each made for the screen item that owns it and gone with it), and the sign-out of
// the account page.

#include "airport/v2_account_records.h"
#include "models/app_setting_props.h"
#include "ui/airport/account_entry.h"
#include "ui/airport/auth_gate.h"
#include "ui/airport/change_password_form.h"
#include "ui/airport/language_choices.h"
#include "ui/airport/login_form.h"
#include "ui/airport/register_form.h"
#include "ui/airport/reset_password_form.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class AirportAuthBridge;
class UpdateDialogModel;

// What the screens reach; the application installs it before the window's QML loads.
struct AirportLinks {
    AccountServices services;
    AirportAuthBridge& bridge;
    AuthGate& gate;
    Notifier<AppSettingProps>& appSetting;
};

class Airport : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("airport/update_dialog_model.h")
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(nelmo::AuthGate* gate READ gate CONSTANT)
    Q_PROPERTY(nelmo::LanguageChoices* languages READ languages CONSTANT)
    // While the sign-out of the account page runs.
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)

public:
    Airport(const AirportLinks& links, QObject* parent);
    ~Airport() override;
    // Over the installed links; none before the application installed them.
    static Airport* create(QQmlEngine* engine, QJSEngine*);
    static void install(const AirportLinks* links);
    // Offers a newer version of the application in a dialog of the window, while one is open.
    static void offerUpdate(const V2AppVersionInfo& info);

    AuthGate* gate() { return &m_links.gate; }
    LanguageChoices* languages() { return &m_languages; }
    bool signingOut() const { return m_signingOut; }

    // The forms' view models, owned by `owner` (the screen item that shows them).
    Q_INVOKABLE nelmo::LoginForm* loginForm(QObject* owner);
    Q_INVOKABLE nelmo::RegisterForm* registerForm(QObject* owner);
    // `initialEmail` is the sign-in form's e-mail.
    Q_INVOKABLE nelmo::ResetPasswordForm* resetPasswordForm(QObject* owner, const QString& initialEmail);
    Q_INVOKABLE nelmo::ChangePasswordForm* changePasswordForm(QObject* owner);

    // Signs out (the panel told, the token dropped, local rules kept, profiles deleted), then the
    // interface returns to the sign-in page; a failing sign-out is logged and the page returns anyway.
    // Nothing while a sign-out runs.
    Q_INVOKABLE void signOut();
    // The account read again after a payment went through: a renewal or a new plan shows at once.
    Q_INVOKABLE void refreshAccount();

Q_SIGNALS:
    void signingOutChanged();
    // Show the new-version dialog over the window.
    void updateOffered(nelmo::UpdateDialogModel* model);

private:
    QCoro::Task<void> runSignOut();
    void setSigningOut(bool signingOut);

    AirportLinks m_links;
    LanguageChoices m_languages;
    bool m_signingOut = false;
};

} // namespace nelmo

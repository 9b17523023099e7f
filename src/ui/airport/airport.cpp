/*
 * Builds the QML singleton over the links the application installs, and keeps a guarded pointer to
 * it so that an update can be offered from outside QML. The singleton makes the form view models
 * and runs the sign-out as a detached coroutine that can finish without it. install() has to come
 * before QML first asks for the singleton, or create() returns null.
 */
#include "ui/airport/airport.h"

#include "airport/airport_auth_bridge.h"
#include "airport/airport_profile_sync.h"
#include "airport/update_dialog_model.h"
#include "common/common_print.h"
#include "controller/run_detached.h"
#include "ui/airport/auth_gate.h"
#include "ui/airport/change_password_form.h"
#include "ui/airport/login_form.h"
#include "ui/airport/register_form.h"
#include "ui/airport/reset_password_form.h"

#include <QPointer>

namespace nelmo {

namespace {

const AirportLinks* g_airportLinks = nullptr;
// Clears itself when the singleton is destroyed, so a late offerUpdate() does nothing instead of
// reaching a deleted object.
QPointer<Airport> g_shown;

// The screen item owns the view model; the engine must not collect it while the item holds it.
template <class Form>
Form* ownedBy(Form* form) {
    QQmlEngine::setObjectOwnership(form, QQmlEngine::CppOwnership);
    return form;
}

} // namespace

Airport::Airport(const AirportLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_languages(links.appSetting) {}

Airport::~Airport() = default;

Airport* Airport::create(QQmlEngine* engine, QJSEngine*) {
    if (!g_airportLinks) {
        // The engine reports a singleton that could not be made; an exception must not cross it.
        qCritical("The panel account is read before start-up installed it");
        return nullptr;
    }
    auto* airport = new Airport(*g_airportLinks, engine);
    g_shown = airport;
    return airport;
}

void Airport::install(const AirportLinks* links) {
    // Only the pointer is kept. Each Airport copies the struct, but the bridge, gate and setting
    // in it are references, so those objects must outlive the Airport.
    g_airportLinks = links;
}

void Airport::offerUpdate(const V2AppVersionInfo& info) {
    if (g_shown) {
        auto* model = new UpdateDialogModel(info, g_shown);
        // The dialog destroys it when it closes; an object made here would be refused that.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
        Q_EMIT g_shown->updateOffered(model);
    }
}

LoginForm* Airport::loginForm(QObject* owner) {
    return ownedBy(new LoginForm(m_links.services, owner));
}

RegisterForm* Airport::registerForm(QObject* owner) {
    return ownedBy(new RegisterForm(m_links.services, owner));
}

ResetPasswordForm* Airport::resetPasswordForm(QObject* owner, const QString& initialEmail) {
    return ownedBy(new ResetPasswordForm(m_links.services.api, initialEmail.trimmed(), owner));
}

ChangePasswordForm* Airport::changePasswordForm(QObject* owner) {
    return ownedBy(new ChangePasswordForm(m_links.services, m_links.bridge, owner));
}

void Airport::signOut() {
    // A QCoro task runs at once up to its first suspension, so the flag is already set when a
    // second click arrives.
    if (!m_signingOut) {
        runDetached(runSignOut(), QStringLiteral("airport sign-out"));
    }
}

void Airport::refreshAccount() {
    runDetached(m_links.services.sync.refreshAccount(), QStringLiteral("refreshAirportAccount"));
}

QCoro::Task<void> Airport::runSignOut() {
    const QPointer<Airport> self(this);
    // Copied into the coroutine so that requireLogin() can still be reached after the await when
    // this object is gone.
    const AirportLinks links = m_links;
    setSigningOut(true);
    try {
        auto signingOut = links.services.sync.airportLogout();
        co_await signingOut;
    } catch (const std::exception& error) {
        commonPrint().log(QStringLiteral("sign-out failed: ") + QString::fromUtf8(error.what()),
                          LogLevel::warning);
    }
    links.bridge.requireLogin();
    if (self) {
        self->setSigningOut(false);
    }
}

void Airport::setSigningOut(bool signingOut) {
    if (m_signingOut != signingOut) {
        // Stored before the signal, since bindings read the property again while it is emitted.
        m_signingOut = signingOut;
        Q_EMIT signingOutChanged();
    }
}

} // namespace nelmo

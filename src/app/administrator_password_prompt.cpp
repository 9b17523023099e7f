#include "app/administrator_password_prompt.h"

#include "controller/global_state.h"
#include "desktop/window_control.h"
#include "l10n/app_localizations.h"

namespace nelmo {

AdministratorPasswordPrompt::AdministratorPasswordPrompt(WindowControl& window)
    : m_window(window) {}

QCoro::Task<std::optional<QString>> AdministratorPasswordPrompt::askAdministratorPassword() {
    m_window.show();
    auto asking = globalState().showInputDialog(AppLocalizations::current().pleaseInputAdminPassword(),
                                                QString(), true);
    co_return co_await asking;
}

} // namespace nelmo

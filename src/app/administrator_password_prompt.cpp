/*
 * Brings the window up, then waits for the answer of the shared input dialog.
 */
#include "app/administrator_password_prompt.h"

#include "controller/global_state.h"
#include "desktop/window_control.h"
#include "l10n/app_localizations.h"

namespace nelmo {

AdministratorPasswordPrompt::AdministratorPasswordPrompt(WindowControl& window)
    : m_window(window) {}

QCoro::Task<std::optional<QString>>
AdministratorPasswordPrompt::askAdministratorPassword(const QString& elevatedFile) {
    m_window.show();
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = globalState().showInputDialog(texts.pleaseInputAdminPassword(), QString(), true,
                                                texts.adminPasswordGrantsCore(elevatedFile));
    // Nothing is checked here: whatever the dialog yields, no password included, is the caller's
    // to handle.
    co_return co_await asking;
}

} // namespace nelmo

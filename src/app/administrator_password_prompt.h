#pragma once

// The administrator password asked in the window's input dialog, the typed characters hidden. TUN may
// be switched on from the tray or a hotkey while the window is hidden, so the window is shown first.

#include "desktop/core_rights.h"

namespace nelmo {

class WindowControl;

class AdministratorPasswordPrompt final : public PasswordPrompt {
public:
    // `window` must outlive this object.
    explicit AdministratorPasswordPrompt(WindowControl& window);

    QCoro::Task<std::optional<QString>> askAdministratorPassword(const QString& elevatedFile) override;

private:
    WindowControl& m_window;
};

} // namespace nelmo

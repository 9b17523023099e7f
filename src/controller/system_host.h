#pragma once

// What the controller's system and start-up operations need beyond the state container: the window,
// the orderly exit, the stored data and what the platform reports. The running application provides
// it; tests give their own.

#include "enum/enums.h"

#include <QCoroTask>
#include <QString>

namespace nelmo {

class Database;
class Preferences;
class WindowControl;

class SystemHost {
public:
    virtual ~SystemHost() = default;

    // The window; none while the application has none.
    virtual WindowControl* window() = 0;
    // The orderly exit (ExitSequence): ends the process.
    virtual QCoro::Task<void> exit() = 0;
    virtual Preferences& preferences() = 0;
    virtual Database& database() = 0;
    // Forgets the panel session token wherever it is kept (the desktop keyring and the preferences file).
    virtual void forgetSession() = 0;
    // The desktop's light or dark preference.
    virtual Brightness brightness() const = 0;
    // The machine's own address (localIpAddress of its interfaces).
    virtual QString localIpAddress() const = 0;
    // Whether the desktop shows tray icons now: without one, a hidden window could not be brought back.
    virtual bool trayAvailable() const = 0;
};

} // namespace nelmo

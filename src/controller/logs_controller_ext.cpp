// LogsControllerExt: the application's own lines in the in-app log list, and the list's export.

#include "controller/app_controller.h"
#include "controller/log_export.h"
#include "desktop/picker.h"

namespace nelmo {

void AppController::addLog(const Log& log) {
    runRecordsAccess().addLogInPlace(log);
}

QCoro::Task<bool> AppController::exportLogs() {
    auto exporting = nelmo::exportLogs(runRecordsAccess().logs(), picker());
    co_return co_await exporting;
}

} // namespace nelmo

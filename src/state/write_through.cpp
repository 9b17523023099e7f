/*
 * Reports a failed write in two separate ways: a warning in the log, and a generic message that is
 * skipped without a callback.
 */
#include "state/write_through.h"

#include "common/common_print.h"
#include "l10n/app_localizations.h"
#include "state/async_value.h"

namespace nelmo {

void logWriteFailure(const QString& what, const std::exception_ptr& error) {
    commonPrint().log(what + QStringLiteral(" write failed: ") + errorText(error), LogLevel::warning);
}

void showWriteFailure(const ShowMessage& showMessage) {
    if (showMessage) {
        showMessage(AppLocalizations::current().errorGeneric());
    }
}

} // namespace nelmo

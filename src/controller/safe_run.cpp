#include "controller/safe_run.h"

#include "common/common_print.h"
#include "common/exception_text.h"
#include "controller/error_wording.h"
#include "net/url_redaction.h"

namespace nelmo {

void reportRunFailure(UserFeedback& feedback, std::exception_ptr failure, const std::optional<QString>& title,
                      bool silence) {
    // No stack trace is kept for C++ exceptions, so that part of the line stays empty. A URL in the
    // error keeps only its origin: subscription links carry account tokens.
    const QString shownTitle = title ? *title : QStringLiteral("null");
    commonPrint().log(shownTitle + QStringLiteral(" ===> ") + redactUrls(errorText(failure)) +
                          QStringLiteral(", "),
                      LogLevel::warning);
    const QString text = describeErrorForUser(failure);
    if (silence) {
        feedback.showNotifier(text);
        return;
    }
    // The dialog is not waited for.
    feedback.showMessage(text, true, title);
}

} // namespace nelmo

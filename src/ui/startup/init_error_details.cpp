/*
 * Joins an error and its stack trace under fixed headings into one text and hands it to the
 * clipboard of the running QGuiApplication.
 */
#include "ui/startup/init_error_details.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nelmo {

QString InitErrorDetails::clipboardText(const QString& error, const QString& stackTrace) {
    return QStringLiteral("=== ERROR ===\n") + error + QStringLiteral("\n\n=== STACK TRACE ===\n") +
           stackTrace;
}

void InitErrorDetails::copy(const QString& error, const QString& stackTrace) const {
    QGuiApplication::clipboard()->setText(clipboardText(error, stackTrace));
}

} // namespace nelmo

#pragma once

#include "common/common_print.h"
#include "net/url_redaction.h"

#include <QCoroTask>
#include <QString>
#include <exception>

namespace nelmo {

// Runs a task nobody waits for; its failure is logged (addresses cut to their origin) rather than lost.
inline QCoro::Task<void> runDetached(QCoro::Task<void> task, QString what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& error) {
        commonPrint().log(what + QStringLiteral(" error: ") + redactUrls(QString::fromUtf8(error.what())),
                          LogLevel::warning);
    }
}

} // namespace nelmo

/*
 * Creates log lines stamped from timerSource(), from plain text or from a JSON event.
 */
#include "models/log.h"

#include "l10n/date_time_ext.h"

namespace nelmo {

Log Log::app(const QString& text, LogLevel level) {
    return {level, text, showFull(timerSource().now())};
}

Log Log::fromJson(const json::value& value) {
    Log log = recordFromJson<Log>(value);
    // Reading leaves dateTime empty, so the stamp has to follow it.
    log.dateTime = showFull(timerSource().now());
    return log;
}

} // namespace nelmo

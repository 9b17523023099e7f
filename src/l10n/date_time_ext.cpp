/*
 * Makes interface texts from times, by cutting a DateTime's text form or by dividing elapsed
 * microseconds into whole units.
 */
#include "l10n/date_time_ext.h"

#include "l10n/app_localizations.h"

namespace nelmo {

QString showFull(const DateTime& value) {
    return value.toString().left(19);
}

QString show(const DateTime& value) {
    return value.toString().left(10);
}

bool isBeforeNow(const DateTime& value, const DateTime& now) {
    return value < now;
}

QString lastUpdateTimeDesc(const DateTime& value, const DateTime& now) {
    const qint64 micros = now.microsecondsSinceEpoch() - value.microsecondsSinceEpoch();
    const AppLocalizations& texts = AppLocalizations::current();
    // Division drops the remainder, and a month is 30 days: 364 days give 12 months, 365 give 1
    // year.
    const qint64 days = micros / 86'400'000'000LL;
    if (days >= 365) {
        return texts.yearsAgo(days / 365);
    }
    if (days >= 30) {
        return texts.monthsAgo(days / 30);
    }
    if (days >= 1) {
        return texts.daysAgo(days);
    }
    const qint64 hours = micros / 3'600'000'000LL;
    if (hours >= 1) {
        return texts.hoursAgo(hours);
    }
    const qint64 minutes = micros / 60'000'000LL;
    // A future time makes micros negative, fails every test above and ends here as "just now".
    return minutes < 1 ? texts.justNow() : texts.minutesAgo(minutes);
}

} // namespace nelmo

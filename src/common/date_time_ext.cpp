/*
 * Shortens the text of a moment for display and words its age against a `now` that the caller
 * supplies.
 */
#include "common/date_time_ext.h"

namespace nelmo {

namespace {

// English wording of the relative times until the message catalogue provides them.
QString ago(qint64 count, const char* one, const char* many) {
    return count == 1 ? QString::fromLatin1(one) : QString::number(count) + QString::fromLatin1(many);
}

} // namespace

QString showFull(const DateTime& value) {
    // Keeps "2024-01-02 03:04:05", dropping the fraction and any "Z".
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
    // Months count as 30 days and years as 365, rounded down: 59 days is "1 month ago", 364 days
    // "12 months ago".
    const qint64 days = micros / 86'400'000'000LL;
    if (days >= 365) {
        return ago(days / 365, "1 year ago", " years ago");
    }
    if (days >= 30) {
        return ago(days / 30, "1 month ago", " months ago");
    }
    if (days >= 1) {
        return ago(days, "1 day ago", " days ago");
    }
    const qint64 hours = micros / 3'600'000'000LL;
    if (hours >= 1) {
        return ago(hours, "1 hour ago", " hours ago");
    }
    const qint64 minutes = micros / 60'000'000LL;
    // A moment later than `now` gives a negative difference, fails the tests above and also ends
    // here.
    if (minutes < 1) {
        return QStringLiteral("Just now");
    }
    return ago(minutes, "1 minute ago", " minutes ago");
}

} // namespace nelmo

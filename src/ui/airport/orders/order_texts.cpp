/*
 * Turns the raw fields of an order into display strings. Labels are read from
 * AppLocalizations::current() at each call, so a text made before a language change has to be made
 * again. Times go through ICU instead: a pair of formats is built on the first use of a locale
 * name, kept in a static cache, and given its time zone each time it formats. When the formats of
 * a locale could not be made, its times show the same text as an order without a time.
 */
#include "ui/airport/orders/order_texts.h"

#include "airport/v2_plan_records.h"
#include "common/num_ext.h"
#include "l10n/app_localizations.h"

#include <array>
#include <map>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace nelmo {

namespace {

// Both sides hold UTF-16, so the buffer is copied unit by unit. The length is passed because
// getBuffer() promises no terminator.
QString fromUnicode(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The two formats of a locale, "yMMMd" and "Hm", made once each: the pattern generator loads the
// locale's data, which costs far more than formatting.
struct SkeletonFormats {
    std::unique_ptr<icu::SimpleDateFormat> date;
    std::unique_ptr<icu::SimpleDateFormat> time;
};

std::unique_ptr<icu::SimpleDateFormat> formatOf(icu::DateTimePatternGenerator& generator,
                                                const icu::Locale& locale, const char* skeleton) {
    // One status serves both steps: ICU calls do nothing once it holds a failure, so a single test
    // at the end covers the pattern and the format. A failure gives null.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

// Everything runs on the main thread.
const SkeletonFormats& formatsFor(const QString& localeName) {
    // Map nodes stay where they are, so a returned reference remains valid when other locales are
    // added later.
    static std::map<QString, SkeletonFormats> cache;
    auto found = cache.find(localeName);
    if (found == cache.end()) {
        const icu::Locale locale(localeName.toLatin1().constData());
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        SkeletonFormats formats;
        if (U_SUCCESS(status) && generator) {
            formats.date = formatOf(*generator, locale, "yMMMd");
            formats.time = formatOf(*generator, locale, "Hm");
        }
        // A failed locale is stored too, with null formats, so its data is not loaded again at
        // each call.
        found = cache.emplace(localeName, std::move(formats)).first;
    }
    return found->second;
}

// The zone is set on every call because the cached format still carries the one of the call
// before. adoptTimeZone() takes ownership of the new zone object. ICU answers an unknown zone name
// with a zone that behaves like GMT, not with null.
QString formatIn(icu::SimpleDateFormat& format, UDate instant, const QByteArray& timeZoneId) {
    if (timeZoneId.isEmpty()) {
        format.adoptTimeZone(icu::TimeZone::createDefault());
    } else {
        format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(timeZoneId.constData())));
    }
    icu::UnicodeString text;
    format.format(instant, text);
    return fromUnicode(text);
}

} // namespace

// The sign is written apart from the digits, since the whole part alone would lose it: -5 has
// magnitude 5, whole part 0 and remainder 5, padded to "05", which gives "-0.05".
QString dollarsFromCents(qint64 cents) {
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

std::optional<QString> orderCycleLabel(const QString& cycle) {
    const AppLocalizations& texts = AppLocalizations::current();
    // Labels pair with periodKeys() by position, so both must keep the same order: "year_price" is
    // found at 3 and takes periodYearly(). A key found past the seventh place would make at()
    // throw.
    const std::array labels{texts.periodMonthly(), texts.periodQuarterly(), texts.periodHalfYearly(),
                            texts.periodYearly(),  texts.periodTwoYearly(), texts.periodThreeYearly(),
                            texts.periodOnetime()};
    const qsizetype place = periodKeys().indexOf(cycle);
    return place < 0 || cycle.isEmpty() ? std::nullopt : std::optional(labels.at(place));
}

QString orderTitle(const V2OrderItem& order) {
    // An absent value counts as 0 here, so the dereference below is reached only when the order
    // carries one.
    if (order.planTransferEnable.value_or(0) >= 1) {
        return traffic(double(*order.planTransferEnable)).show();
    }
    return AppLocalizations::current().orderHistoryPlan() + QStringLiteral(" #") +
           QString::number(order.planId);
}

QString orderAmountText(const V2OrderItem& order) {
    // With a total of 0 and 1250 paid from the balance, the 1250 is shown.
    return moneyText(order.totalAmount < 1 ? order.balanceAmount : order.totalAmount);
}

OrderStatusText orderStatusText(qint64 status) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (status) {
    case 0:
        return {texts.orderStatusPending(), OrderStatusTone::pending};
    case 1:
        return {texts.orderStatusActivating(), OrderStatusTone::slate};
    case 2:
        return {texts.orderStatusCancelled(), OrderStatusTone::muted};
    case 3:
        return {texts.orderStatusCompleted(), OrderStatusTone::completed};
    case 4:
        return {texts.orderStatusOffset(), OrderStatusTone::slate};
    default:
        return {QString::number(status), OrderStatusTone::slate};
    }
}

QString orderTimeText(qint64 epochSeconds, const QString& localeName, const QByteArray& timeZoneId) {
    if (epochSeconds < 1) {
        return AppLocalizations::current().orderHistoryNoPaidTime();
    }
    const SkeletonFormats& formats = formatsFor(localeName);
    if (!formats.date || !formats.time) {
        return AppLocalizations::current().orderHistoryNoPaidTime();
    }
    // UDate counts milliseconds as a double, so the seconds are converted before the
    // multiplication.
    const UDate instant = UDate(epochSeconds) * 1000.0;
    return formatIn(*formats.date, instant, timeZoneId) + u' ' + formatIn(*formats.time, instant, timeZoneId);
}

} // namespace nelmo

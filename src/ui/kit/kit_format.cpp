/*
 * Turns subscription figures and inline pictures into values an interface can show. The KitFormat
 * methods take QML's doubles, pack them into a SubscriptionInfo and hand over to the free
 * functions of the same name, which hold the actual rules. Picture sources are decoded and tried
 * as an image before a data URL is made.
 */
#include "ui/kit/kit_format.h"

#include "common/date_time.h"
#include "common/num_ext.h"
#include "common/string_ext.h"
#include "l10n/date_time_ext.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace nelmo {

namespace {

// A number of QML as a whole number, held to the range of one: the plain cast of a larger one (or of
// NaN) is undefined.
qint64 wholeNumber(double value) {
    // Stays below the qint64 maximum of about 9.22e18, which as a double rounds up to 2^63, one
    // too many for the cast.
    constexpr double limit = 9.0e18;
    return std::isnan(value) ? 0 : qint64(std::clamp(value, -limit, limit));
}

} // namespace

QString subscriptionSummary(const SubscriptionInfo& info, const QString& noExpiry) {
    // Past the year 9999 is as good as never.
    const std::optional<DateTime> at =
        info.expire == 0 ? std::nullopt : DateTime::fromSecondsSinceEpoch(info.expire);
    // An expiry of 0 and a date that could not be made both show noExpiry.
    const QString expiry = at ? show(*at) : noExpiry;
    return traffic(double(info.upload + info.download)).show() + QStringLiteral(" / ") +
           traffic(double(info.total)).show() + QStringLiteral(" · ") + expiry;
}

double subscriptionUsedShare(const SubscriptionInfo& info) {
    if (info.total == 0) {
        return 0;
    }
    // Dividing as doubles keeps the fraction, and use beyond the quota stops at full: 12 of 10
    // gives 1, not 1.2.
    return std::min(1.0, double(info.upload + info.download) / double(info.total));
}

QString KitFormat::subscriptionSummary(double upload, double download, double total, double expire,
                                       const QString& noExpiry) {
    // The namespace is spelled out because the member's own name hides the free function here.
    return nelmo::subscriptionSummary({.upload = wholeNumber(upload),
                                       .download = wholeNumber(download),
                                       .total = wholeNumber(total),
                                       .expire = wholeNumber(expire)},
                                      noExpiry);
}

bool KitFormat::holdsInlineData(const QString& source) {
    return getBase64(source).has_value();
}

QUrl KitFormat::inlineImage(const QString& source) {
    const std::optional<QByteArray> bytes = getBase64(source);
    if (!bytes || QImage::fromData(*bytes).isNull()) {
        return {};
    }
    // Encoded anew from the decoded bytes, so nothing else of the source's text reaches the URL.
    return QUrl(QStringLiteral("data:application/octet-stream;base64,") +
                QString::fromLatin1(bytes->toBase64()));
}

double KitFormat::subscriptionUsedShare(double upload, double download, double total) {
    return nelmo::subscriptionUsedShare(
        {.upload = qint64(upload), .download = qint64(download), .total = qint64(total)});
}

} // namespace nelmo

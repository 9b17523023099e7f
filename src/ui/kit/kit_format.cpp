#include "ui/kit/kit_format.h"

#include "common/date_time.h"
#include "common/num_ext.h"
#include "common/string_ext.h"
#include "l10n/date_time_ext.h"

#include <QImage>
#include <algorithm>

namespace nelmo {

QString subscriptionSummary(const SubscriptionInfo& info, const QString& noExpiry) {
    const QString expiry =
        info.expire == 0 ? noExpiry : show(DateTime::fromMillisecondsSinceEpoch(info.expire * 1000));
    return traffic(double(info.upload + info.download)).show() + QStringLiteral(" / ") +
           traffic(double(info.total)).show() + QStringLiteral(" · ") + expiry;
}

double subscriptionUsedShare(const SubscriptionInfo& info) {
    if (info.total == 0) {
        return 0;
    }
    return std::min(1.0, double(info.upload + info.download) / double(info.total));
}

QString KitFormat::subscriptionSummary(double upload, double download, double total, double expire,
                                       const QString& noExpiry) {
    return nelmo::subscriptionSummary({.upload = qint64(upload),
                                       .download = qint64(download),
                                       .total = qint64(total),
                                       .expire = qint64(expire)},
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
    return QUrl(QStringLiteral("data:application/octet-stream;base64,") +
                QString::fromLatin1(bytes->toBase64()));
}

double KitFormat::subscriptionUsedShare(double upload, double download, double total) {
    return nelmo::subscriptionUsedShare(
        {.upload = qint64(upload), .download = qint64(download), .total = qint64(total)});
}

} // namespace nelmo

#pragma once

// Texts and values the kit makes in C++ for its QML: the line under a traffic quota bar ("used / total ·
// expiry") and its share, and inline icon data.

#include "models/subscription_info.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

// "1.5GB / 100GB · 2025-06-30": upload plus download, the total, and the expiry date (local time), or
// `noExpiry` when the expiry is 0.
QString subscriptionSummary(const SubscriptionInfo& info, const QString& noExpiry);

// The share of the quota used, 0 to 1 (full when more than the total is used); 0 without a total.
double subscriptionUsedShare(const SubscriptionInfo& info);

// The kit's texts made in C++ for QML (singleton `KitFormat`).
class KitFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Amounts in bytes, expiry in seconds since 1970; the caller passes qsTrId("infiniteTime") so the
    // line follows the language.
    Q_INVOKABLE static QString subscriptionSummary(double upload, double download, double total,
                                                   double expire, const QString& noExpiry);
    Q_INVOKABLE static double subscriptionUsedShare(double upload, double download, double total);
    // Whether an icon source holds "base64," data that decodes.
    Q_INVOKABLE static bool holdsInlineData(const QString& source);
    // For an icon source whose "base64," data is an image: a data URL of it; else empty.
    Q_INVOKABLE static QUrl inlineImage(const QString& source);
};

} // namespace nelmo

#pragma once

// What the status cards show, one group of properties per card, each group told apart by its own
// signal: a second's new traffic sample redraws the speed card and nothing beside it.

#include "models/core_facing_state.h"
#include "models/subscription_info.h"
#include "models/traffic.h"
#include "state/provider.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

struct MonitorLinks;

class DashboardStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("read through the Dashboard singleton")
    // The speed card: the last sample's rates ("↑ 1KB/s   ↓ 2KB/s") and the chart's two series.
    Q_PROPERTY(QString speedText READ speedText NOTIFY speedChanged)
    Q_PROPERTY(QVariantList uploadSeries READ uploadSeries NOTIFY speedChanged)
    Q_PROPERTY(QVariantList downloadSeries READ downloadSeries NOTIFY speedChanged)
    // The traffic card: the totals as number and unit, and the donut's two slices (each total + 1).
    Q_PROPERTY(QString uploadValue READ uploadValue NOTIFY totalsChanged)
    Q_PROPERTY(QString uploadUnit READ uploadUnit NOTIFY totalsChanged)
    Q_PROPERTY(QString downloadValue READ downloadValue NOTIFY totalsChanged)
    Q_PROPERTY(QString downloadUnit READ downloadUnit NOTIFY totalsChanged)
    Q_PROPERTY(QVariantList donutValues READ donutValues NOTIFY totalsChanged)
    // The plan of the current profile: "bar", "refreshHint" or "usedAmount", and its figures.
    Q_PROPERTY(QString planUsage READ planUsage NOTIFY planChanged)
    Q_PROPERTY(double planUpload READ planUpload NOTIFY planChanged)
    Q_PROPERTY(double planDownload READ planDownload NOTIFY planChanged)
    Q_PROPERTY(double planTotal READ planTotal NOTIFY planChanged)
    Q_PROPERTY(double planExpire READ planExpire NOTIFY planChanged)
    Q_PROPERTY(QString usedAmount READ usedAmount NOTIFY planChanged)
    // The local address: unknown until the first lookup, empty without a network.
    Q_PROPERTY(bool localIpKnown READ localIpKnown NOTIFY localIpChanged)
    Q_PROPERTY(QString localIp READ localIp NOTIFY localIpChanged)
    // The public address check.
    Q_PROPERTY(bool detectionLoading READ detectionLoading NOTIFY detectionChanged)
    Q_PROPERTY(bool hasIpInfo READ hasIpInfo NOTIFY detectionChanged)
    Q_PROPERTY(QString publicIp READ publicIp NOTIFY detectionChanged)
    Q_PROPERTY(QString countryFlag READ countryFlag NOTIFY detectionChanged)

public:
    DashboardStatus(const MonitorLinks& links, QObject* parent);

    QString speedText() const;
    QVariantList uploadSeries() const { return m_uploadSeries; }
    QVariantList downloadSeries() const { return m_downloadSeries; }
    QString uploadValue() const;
    QString uploadUnit() const;
    QString downloadValue() const;
    QString downloadUnit() const;
    QVariantList donutValues() const;
    QString planUsage() const;
    double planUpload() const;
    double planDownload() const;
    double planTotal() const;
    double planExpire() const;
    QString usedAmount() const;
    bool localIpKnown() const { return m_localIp.has_value(); }
    QString localIp() const { return m_localIp.value_or(QString()); }
    bool detectionLoading() const { return m_detection.isLoading; }
    bool hasIpInfo() const { return m_detection.ipInfo.has_value(); }
    QString publicIp() const;
    QString countryFlag() const;

    // The plan's figures from the panel.
    Q_INVOKABLE void refreshQuota();
    // Tells the user how far the public address check can be trusted.
    Q_INVOKABLE void showDetectionTip();

Q_SIGNALS:
    void speedChanged();
    void totalsChanged();
    void planChanged();
    void localIpChanged();
    void detectionChanged();

private:
    void takeSamples(const QList<Traffic>& samples);

    const MonitorLinks& m_links;
    Traffic m_lastSample;
    QVariantList m_uploadSeries;
    QVariantList m_downloadSeries;
    Traffic m_totals;
    std::optional<SubscriptionInfo> m_plan;
    std::optional<QString> m_localIp;
    NetworkDetectionState m_detection;
    Subscription m_samplesWatch;
    Subscription m_totalsWatch;
    Subscription m_planWatch;
    Subscription m_localIpWatch;
    Subscription m_detectionWatch;
};

} // namespace nelmo

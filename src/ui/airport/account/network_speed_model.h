#pragma once

// The network speed page's model: the current download and upload rates with their peaks, the chart's
// two series and the subtitle, following the traffic history, the node in use and the run state.

#include "state/derived.h"
#include "ui/airport/account/speed_figures.h"
#include "ui/airport/airport_screen_links.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace nelmo {

struct SpeedPageState {
    QList<Traffic> history;
    QString node;
    bool started = false;

    bool operator==(const SpeedPageState&) const = default;
};

class NetworkSpeedModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString downValue READ downValue NOTIFY changed)
    // "KB/s".
    Q_PROPERTY(QString downUnit READ downUnit NOTIFY changed)
    Q_PROPERTY(QString upValue READ upValue NOTIFY changed)
    Q_PROPERTY(QString upUnit READ upUnit NOTIFY changed)
    // "Peak: 4KB/s".
    Q_PROPERTY(QString downPeak READ downPeak NOTIFY changed)
    Q_PROPERTY(QString upPeak READ upPeak NOTIFY changed)
    // Points (x, bytes per second): (0, 0), (1, 0), then sample i at i + 2.
    Q_PROPERTY(QVariantList upPoints READ upPoints NOTIFY changed)
    Q_PROPERTY(QVariantList downPoints READ downPoints NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    // Over the installed links.
    explicit NetworkSpeedModel(QObject* parent = nullptr);
    // The links must outlive the model.
    explicit NetworkSpeedModel(const AirportScreenLinks& links, QObject* parent = nullptr);

    QString downValue() const { return m_figures.down.value; }
    QString downUnit() const { return m_figures.down.unit + QStringLiteral("/s"); }
    QString upValue() const { return m_figures.up.value; }
    QString upUnit() const { return m_figures.up.unit + QStringLiteral("/s"); }
    QString downPeak() const;
    QString upPeak() const;
    QVariantList upPoints() const { return m_upPoints; }
    QVariantList downPoints() const { return m_downPoints; }
    QString subtitle() const { return m_subtitle; }

Q_SIGNALS:
    void changed();

private:
    void show(const SpeedPageState& state);

    std::shared_ptr<Derived<SpeedPageState>> m_source;
    SpeedFigures m_figures;
    QVariantList m_upPoints;
    QVariantList m_downPoints;
    QString m_subtitle;
    Subscription m_watch;
};

} // namespace nelmo

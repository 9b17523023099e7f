#pragma once

// The no-VPN placeholder's model: why the account has no proxies to show, in the words of its plan, and
// the way to the plans page.

#include "models/subscription_info.h"
#include "state/derived.h"
#include "ui/airport/airport_screen_links.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace nelmo {

class NoVpnModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool offersFreePlan READ offersFreePlan NOTIFY changed)

public:
    // Over the installed links.
    explicit NoVpnModel(QObject* parent = nullptr);
    // The links must outlive the model.
    explicit NoVpnModel(const AirportScreenLinks& links, QObject* parent = nullptr);

    QString description() const;
    bool offersFreePlan() const;

    Q_INVOKABLE void showPlans();

Q_SIGNALS:
    void changed();

private:
    const AirportScreenLinks& m_links;
    std::shared_ptr<Derived<std::optional<SubscriptionInfo>>> m_source;
    std::optional<SubscriptionInfo> m_figures;
    Subscription m_watch;
};

} // namespace nelmo

#pragma once

// The account view's model: who is signed in, the plan and its expiry, the traffic left and the next
// reset, the page shown in the detail pane, and the sign-out after the user confirmed it. The panel's
// user record is read once, when the view is made.

#include "airport/v2_subscribe_data.h"
#include "common/num_ext.h"
#include "state/derived.h"
#include "ui/airport/account/account_figures.h"
#include "ui/airport/airport_screen_links.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace nelmo {

struct AccountState {
    std::optional<Profile> profile;
    // The panel's figures, for an account without a profile (no usable plan).
    std::optional<V2SubscribeData> account;
    std::optional<qint64> resetDays;

    bool operator==(const AccountState&) const = default;
};

class AccountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed)
    Q_PROPERTY(QString planLabel READ planLabel NOTIFY changed)
    Q_PROPERTY(QString avatarLabel READ avatarLabel NOTIFY changed)
    // "" without an expiry.
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY changed)
    Q_PROPERTY(bool expired READ expired NOTIFY changed)
    Q_PROPERTY(bool hasQuota READ hasQuota NOTIFY changed)
    Q_PROPERTY(QString remainingValue READ remainingValue NOTIFY changed)
    Q_PROPERTY(QString remainingUnit READ remainingUnit NOTIFY changed)
    Q_PROPERTY(bool showsUsed READ showsUsed NOTIFY changed)
    // "1.5 GB".
    Q_PROPERTY(QString usedText READ usedText NOTIFY changed)
    Q_PROPERTY(double usedRatio READ usedRatio NOTIFY changed)
    Q_PROPERTY(bool nearlyUsedUp READ nearlyUsedUp NOTIFY changed)
    // "" while the next reset is unknown.
    Q_PROPERTY(QString resetDayText READ resetDayText NOTIFY changed)
    Q_PROPERTY(Pane pane READ pane WRITE setPane NOTIFY paneChanged)
    // A refresh of the figures runs; another is not started meanwhile.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    enum class Pane { Invite, OrderHistory, ChangePassword, NetworkSpeed };
    Q_ENUM(Pane)

    // Over the installed links.
    explicit AccountViewModel(QObject* parent = nullptr);
    // The links must outlive the view model.
    explicit AccountViewModel(const AirportScreenLinks& links, QObject* parent = nullptr);

    QString accountName() const;
    QString planLabel() const;
    QString avatarLabel() const;
    QString expiryText() const;
    bool expired() const;
    bool hasQuota() const { return traffic().hasQuota; }
    QString remainingValue() const;
    QString remainingUnit() const;
    bool showsUsed() const { return traffic().showsUsed(); }
    QString usedText() const;
    double usedRatio() const { return traffic().ratio; }
    bool nearlyUsedUp() const { return traffic().nearlyUsedUp(); }
    QString resetDayText() const;
    Pane pane() const { return m_pane; }
    void setPane(Pane pane);

    bool refreshing() const { return m_refreshing; }

    // The panel's figures into the current profile; ignored while a refresh runs.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void showPlans();
    // Asks "Confirm logout?"; on Confirm signs out and returns to the sign-in page while the view lives.
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void changed();
    void paneChanged();
    void refreshingChanged();

private:
    std::optional<SubscriptionInfo> figures() const;
    TrafficFigures traffic() const { return trafficFiguresOf(figures()); }
    std::optional<ExpiryLabel> expiry() const;
    QCoro::Task<void> readUser();
    QCoro::Task<void> refreshFigures();
    void setRefreshing(bool refreshing);
    QCoro::Task<void> signOut();

    const AirportScreenLinks& m_links;
    std::shared_ptr<Derived<AccountState>> m_source;
    AccountState m_state;
    // None while loading, unavailable or without a session.
    std::optional<V2UserInfo> m_user;
    Pane m_pane = Pane::Invite;
    bool m_refreshing = false;
    Subscription m_watch;
};

} // namespace nelmo

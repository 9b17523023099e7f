#pragma once

// The root of the interface: until the application has started, a progress surface; then, once, the
// stored panel session is restored (the subscription fetched, the profiles brought in step) and the
// home frame shows, or the sign-in page when there is no session or the panel refuses it or the account
// (the stored session then ends). A session whose subscription profile is stored shows the home frame
// with that profile right after the first frame, without waiting for the start or the panel; the
// subscription is refreshed behind it once the application has started, and a refusal then signs out.
// A panel that cannot be reached costs nothing: the home frame shows with the stored profile, a
// message says why the figures are old, and the panel is asked again in the background until it
// answers. Anyone may send the interface back to the sign-in page through the airport's bridge while
// the gate lives.
//
// The update check starts after a restored session and after every sign-in, never after a failed
// restore. A used-up free plan shows its dialog over the home frame.

#include "airport/airport_auth_bridge.h"
#include "state/provider_node.h"
#include "ui/airport/account_entry.h"
#include "ui/airport/dialog_wait.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>

namespace nelmo {

template <class T>
class Provider;
class UserFeedback;

class AuthGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the Airport singleton")
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY pageChanged)
    Q_PROPERTY(bool signInShown READ signInShown NOTIFY pageChanged)
    Q_PROPERTY(bool homeShown READ homeShown NOTIFY pageChanged)

public:
    enum class Page { progress, signIn, home };
    Q_ENUM(Page)

    // `initialized` is the application's started mark; `feedback` tells the user of a panel out of reach
    // or an account it refused; `checkForUpdate` starts the update check without waiting for it.
    // Everything given must outlive the gate.
    AuthGate(Provider<bool>& initialized, AccountServices services, AirportAuthBridge& bridge,
             UserFeedback& feedback, std::function<void()> checkForUpdate, QObject* parent = nullptr);
    ~AuthGate() override;

    Page page() const;
    bool progressShown() const { return page() == Page::progress; }
    bool signInShown() const { return page() == Page::signIn; }
    bool homeShown() const { return page() == Page::home; }
    bool signedIn() const { return m_signedIn; }

    // The sign-in page signed the user in.
    Q_INVOKABLE void authenticated();
    // The plan-exhausted dialog closed.
    Q_INVOKABLE void planExhaustedClosed() { m_planExhausted.close(); }

Q_SIGNALS:
    void pageChanged();
    // Show the plan-exhausted dialog over the home frame; report its closing.
    void planExhaustedShown();
    // The home frame gave way to the sign-in page: the session's page state goes with it.
    void signedOut();

private:
    void onInitialized();
    // Reads the stored session once, after the first frame or at the start's mark, whichever comes
    // first; a stored subscription profile shows the home frame at once.
    void lookAtStoredSession();
    QCoro::Task<void> restoreSession();
    // Asks the panel again for a session kept while it could not be reached.
    QCoro::Task<void> retryRestore();
    // What follows an answer (or none) for a session whose home frame shows: the plan-exhausted dialog
    // and the update check after the first, another try later while the panel cannot be reached (said
    // once, after the first), a sign-out when the panel refuses the session or the account.
    struct ResumeOutcome {
        bool usedUp = false;
        std::exception_ptr failure;
    };
    // The session resumed with the panel: the subscription fetched and the profiles brought in step.
    static QCoro::Task<ResumeOutcome> resumeOutcome(AccountServices services, QString token);
    QCoro::Task<void> settleHome(ResumeOutcome outcome, QString token, bool first);
    void setChecked(bool signedIn);
    void triggerVersionCheck();

    Provider<bool>& m_initialized;
    AccountServices m_services;
    AirportAuthBridge& m_bridge;
    UserFeedback& m_feedback;
    std::function<void()> m_checkForUpdate;
    AirportAuthBridge::Hook m_requireLogin;
    Subscription m_initializedWatch;
    DialogWait m_planExhausted;
    QTimer m_retry;
    bool m_sessionLooked = false;
    bool m_restoreScheduled = false;
    bool m_sessionChecked = false;
    bool m_signedIn = false;
};

} // namespace nelmo

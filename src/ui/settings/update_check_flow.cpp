/*
 * Runs one update check at a time and reports its end through finished. run() raises the checking
 * flag, takes the token from the current profile's address, and either ends at once or starts the
 * detached coroutine check(). Wherever an outcome is reported, the flag is lowered first, so a
 * receiver of finished may call run() again.
 */
#include "ui/settings/update_check_flow.h"

#include "airport/update_check.h"
#include "airport/update_dialog_model.h"
#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "ui/settings/settings_links.h"

#include <QQmlEngine>

namespace nelmo {

namespace {

// The failure as one short line: a panel answer quoted in it (its raw body) stays in the log.
QString shortFailureText(std::exception_ptr failure) {
    const QString words = describeErrorForUser(failure);
    const QString firstLine = words.section(u'\n', 0, 0);
    // Only the first line is judged: "Failed" followed by a line "{...}" gives "Failed", while
    // "Failed: {...}" on one line gives the generic wording.
    return firstLine.contains(u'{') ? AppLocalizations::current().errorGeneric() : firstLine;
}

} // namespace

UpdateCheckFlow::UpdateCheckFlow(QObject* parent)
    : UpdateCheckFlow(SettingsLinks::installed().store, SettingsLinks::installed().panel,
                      SettingsLinks::installed().runningVersion, parent) {}

UpdateCheckFlow::UpdateCheckFlow(Store& store, PanelApi& panel, QString runningVersion, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_panel(panel)
    , m_runningVersion(std::move(runningVersion)) {}

void UpdateCheckFlow::run() {
    if (m_checking) {
        return;
    }
    setChecking(true);
    const std::optional<Profile> current = m_store.currentProfileProvider.value();
    // A missing profile and an address without a token both leave this empty, and both end as
    // NotSignedIn.
    const std::optional<QString> token = current ? subscriptionTokenOf(current->url) : std::nullopt;
    if (!token) {
        setChecking(false);
        Q_EMIT finished(Outcome::NotSignedIn, {}, nullptr);
        return;
    }
    runDetached(check(this, token, m_panel, m_runningVersion), QStringLiteral("checkUpdate"));
}

// Static, with the flow as a guarded pointer and the token and version by value: the coroutine's
// frame keeps its own copies, so it can resume after the flow is destroyed. The panel is only a
// reference and must live until then. The token must be set, since it is dereferenced unchecked.
QCoro::Task<void> UpdateCheckFlow::check(QPointer<UpdateCheckFlow> flow, std::optional<QString> token,
                                         PanelApi& panel, QString runningVersion) {
    V2boardClient client(panel);
    auto checking = client.checkAppVersion(*token, runningVersion);
    const AppVersionCheck answer = co_await checking;
    // The pointer is null if the flow was destroyed during the wait, so nothing of it may be
    // touched before this test.
    if (!flow) {
        co_return;
    }
    flow->setChecking(false);
    if (answer.error) {
        Q_EMIT flow->finished(Outcome::Failed, shortFailureText(answer.error), nullptr);
    } else if (answer.info) {
        auto* offer = new UpdateDialogModel(*answer.info, nullptr, UpdateDialogModel::Check::Manual);
        // The dialog destroys it when it closes; an object made here would be refused that.
        QQmlEngine::setObjectOwnership(offer, QQmlEngine::JavaScriptOwnership);
        Q_EMIT flow->finished(Outcome::NewVersion, {}, offer);
    } else {
        Q_EMIT flow->finished(Outcome::UpToDate, {}, nullptr);
    }
}

void UpdateCheckFlow::setChecking(bool checking) {
    if (checking != m_checking) {
        m_checking = checking;
        Q_EMIT checkingChanged();
    }
}

} // namespace nelmo

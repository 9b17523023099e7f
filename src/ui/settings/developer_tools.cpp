/*
 * Every action works through the links, which are held by reference and are the only state here.
 * The message and log tests act directly, while the crash, the clearing and the pruning are handed
 * to runDetached under a name. The crash and the clearing pass through askThen first, a coroutine
 * that waits for the dialog's answer before it starts the action.
 */
#include "ui/settings/developer_tools.h"

#include "common/ids.h"
#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "controller/settings_actions.h"
#include "controller/user_feedback.h"
#include "core/controller/core_controller.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "ui/settings/settings_links.h"

namespace nelmo {

namespace {

// Asks the question titled "Notice"; runs `action` only on Confirm.
QCoro::Task<void> askThen(UserFeedback& feedback, QString question,
                          std::function<QCoro::Task<void>()> action) {
    auto asking = feedback.showMessage(std::move(question), true, AppLocalizations::current().tip());
    const std::optional<bool> answer = co_await asking;
    // An empty answer counts as a refusal, just like false.
    if (answer.value_or(false)) {
        // The action is a by-value parameter, so it and its captures stay alive in this
        // coroutine's frame until the awaited task ends.
        co_await action();
    }
}

} // namespace

DeveloperTools::DeveloperTools(QObject* parent)
    : DeveloperTools(SettingsLinks::installed(), parent) {}

DeveloperTools::DeveloperTools(const SettingsLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links) {}

bool DeveloperTools::offersCrashTest() const {
    return globalState().isPre;
}

void DeveloperTools::messageTest() const {
    m_links.feedback.showNotifier(AppLocalizations::current().messageTestTip());
}

void DeveloperTools::logsTest() const {
    QList<Log> lines;
    lines.reserve(testLogLines);
    for (int i = 0; i < testLogLines; ++i) {
        lines.append(Log::app(QStringLiteral("[%1]").arg(i) + utils::generateRandomString()));
    }
    m_links.store.logsProvider.addLogs(lines);
}

void DeveloperTools::crashTest() const {
    // The lambda captures the core and not `this`, so an answer given after this object is gone
    // does not touch it.
    CoreController& core = m_links.core;
    runDetached(askThen(m_links.feedback, AppLocalizations::current().confirmForceCrashCore(),
                        [&core]() -> QCoro::Task<void> {
                            // Not awaited, so the asking task ends here whether or not the
                            // crashing core replies.
                            runDetached(core.crash(), QStringLiteral("crash"));
                            co_return;
                        }),
                QStringLiteral("crashTest"));
}

void DeveloperTools::clearData() const {
    SettingsActions& actions = m_links.actions;
    runDetached(askThen(m_links.feedback, AppLocalizations::current().confirmClearAllData(),
                        [&actions] { return actions.handleClear(); }),
                QStringLiteral("handleClear"));
}

void DeveloperTools::pruneCache() const {
    runDetached(m_links.actions.shakingStore(), QStringLiteral("shakingStore"));
}

} // namespace nelmo

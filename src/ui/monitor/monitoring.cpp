#include "ui/monitor/monitoring.h"

#include "controller/monitor_actions.h"
#include "controller/run_detached.h"
#include "controller/safe_run.h"
#include "l10n/app_localizations.h"

#include <stdexcept>

namespace nelmo {

namespace {

const MonitorLinks* g_monitorLinks = nullptr;

// Runs to its end even when the page that asked is gone meanwhile.
QCoro::Task<void> exportAndConfirm(MonitorActions& actions, UserFeedback& feedback) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto exporting = safeRun<bool>(
        feedback, [&actions] { return actions.exportLogs(); }, true, texts.exportLogs());
    const RunResult<bool> saved = co_await exporting;
    if (saved.value_or(false)) {
        auto confirming = feedback.showMessage(texts.exportSuccess(), false, texts.tip());
        co_await confirming;
    }
}

} // namespace

Monitoring::Monitoring(const MonitorLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links) {}

Monitoring* Monitoring::create(QQmlEngine* engine, QJSEngine*) {
    if (!g_monitorLinks) {
        // The engine reports a singleton that could not be made; an exception must not cross it.
        qCritical("The monitoring screens are read before start-up installed their links");
        return nullptr;
    }
    return new Monitoring(*g_monitorLinks, engine);
}

void Monitoring::install(const MonitorLinks* links) {
    g_monitorLinks = links;
}

const MonitorLinks& Monitoring::links() {
    if (!g_monitorLinks) {
        throw std::logic_error("the monitoring screens' links are not installed");
    }
    return *g_monitorLinks;
}

void Monitoring::exportLogs() {
    runDetached(exportAndConfirm(m_links.actions, m_links.feedback), QStringLiteral("exportLogs"));
}

} // namespace nelmo

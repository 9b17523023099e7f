/*
 * Polls the core for its connections and shows the filtered result as list rows. A timer starts
 * refresh(), which waits for the answer, stores it unfiltered in `m_connections`, and lets
 * refilter() derive `m_rows` from it. Filter changes run only that last step, on the stored
 * answer, without asking the core. One timer at a time carries the rhythm, because only a pass it
 * started arms the next.
 */
#include "ui/monitor/connections_view_model.h"

#include "common/common_print.h"
#include "core/controller/core_controller.h"
#include "ui/kit/locale_follow.h"
#include "ui/monitor/monitor_filters.h"
#include "ui/monitor/monitoring.h"
#include "ui/monitor/tracker_info_roles.h"

#include <QPointer>
#include <exception>
#include <optional>

namespace nelmo {

using namespace std::chrono_literals;

ConnectionsViewModel::ConnectionsViewModel(QObject* parent)
    : ConnectionsViewModel(Monitoring::links().core, parent) {}

ConnectionsViewModel::ConnectionsViewModel(CoreController& core, QObject* parent)
    : FilteredListModel(parent)
    , m_core(core) {
    retellOnLocaleChange(this, {trackerSubtitleRole});
    schedulePass(0ms);
}

ConnectionsViewModel::~ConnectionsViewModel() {
    // The timer's callback captures a bare `this`, so it must not fire after destruction.
    timerSource().cancel(m_nextPass);
}

int ConnectionsViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ConnectionsViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    return trackerInfoData(m_rows[index.row()], role);
}

QHash<int, QByteArray> ConnectionsViewModel::roleNames() const {
    return trackerInfoRoleNames();
}

void ConnectionsViewModel::closeConnection(const QString& id) {
    m_core.closeConnection(id);
    // Passing false leaves the pending timer alone; arming another here would start a second chain
    // of passes and overwrite the id the destructor cancels.
    refresh(false);
}

void ConnectionsViewModel::closeAll() {
    m_core.closeConnections();
    refresh(false);
}

QCoro::Task<void> ConnectionsViewModel::refresh(bool continueRhythm) {
    // The model may be destroyed while the coroutine waits, so no member is touched after the wait
    // until this pointer has been checked.
    const QPointer<ConnectionsViewModel> self(this);
    std::optional<QList<TrackerInfo>> answer;
    try {
        answer = co_await m_core.getConnections();
    } catch (const std::exception& error) {
        // An unreadable answer keeps the list shown; the rhythm goes on, so the next answer counts.
        commonPrint().log(QStringLiteral("getConnections error: ") + QString::fromUtf8(error.what()),
                          LogLevel::debug);
    }
    if (!self) {
        co_return;
    }
    // An empty list is still an answer and clears the rows; only a failed request leaves them as
    // they were.
    if (answer) {
        m_connections = std::move(*answer);
        refilter();
    }
    if (continueRhythm) {
        schedulePass(pollPeriod);
    }
}

void ConnectionsViewModel::schedulePass(std::chrono::milliseconds delay) {
    m_nextPass = timerSource().start(delay, [this] {
        m_nextPass = 0;
        refresh(true);
    });
}

void ConnectionsViewModel::refilter() {
    const qsizetype before = m_rows.size();
    showRows(filterEntries(m_connections, keywords(), query()));
    // Compares sizes only: if one connection closes and another opens, 5 rows stay 5 and the count
    // is not announced.
    if (m_rows.size() != before) {
        Q_EMIT countChanged();
    }
}

void ConnectionsViewModel::showRows(const QList<TrackerInfo>& next) {
    static const QList<int> everyRole = trackerInfoRoleNames().keys();
    showSnapshot(
        m_rows, next, [](const TrackerInfo& info) { return info.id; },
        [](const TrackerInfo& shown, const TrackerInfo& wanted) {
            // Any difference reports every role as changed, rather than working out which ones.
            return shown == wanted ? QList<int>() : everyRole;
        });
}

} // namespace nelmo

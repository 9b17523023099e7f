#pragma once

// The connections page's list: the core's open connections, asked for again one second after each
// answer while the page lives, filtered, and moved row by row by connection id so the view keeps its
// place. Closing one or all asks the core and refreshes at once, outside the one-second rhythm.

#include "common/timer_source.h"
#include "models/tracker_info.h"
#include "ui/monitor/filtered_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace nelmo {

class CoreController;

class ConnectionsViewModel : public FilteredListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::chrono::seconds pollPeriod{1};

    // Asks the core of the installed links.
    explicit ConnectionsViewModel(QObject* parent = nullptr);
    // `core` must outlive the model. The first pass starts on the event loop.
    explicit ConnectionsViewModel(CoreController& core, QObject* parent = nullptr);
    ~ConnectionsViewModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void closeConnection(const QString& id);
    Q_INVOKABLE void closeAll();

private:
    // One pass stores the core's answer; a pass of the rhythm then arms the next one.
    QCoro::Task<void> refresh(bool continueRhythm);
    void schedulePass(std::chrono::milliseconds delay);
    void refilter() override;
    void showRows(const QList<TrackerInfo>& next);

    CoreController& m_core;
    QList<TrackerInfo> m_connections;
    QList<TrackerInfo> m_rows;
    TimerId m_nextPass = 0;
};

} // namespace nelmo

/*
 * Turns log entries into the role values a view reads. The inherited FollowedRows does the
 * following and filtering, so this class only chooses the source and maps each role.
 */
#include "ui/monitor/logs_view_model.h"

#include "state/store.h"
#include "ui/monitor/monitoring.h"

namespace nelmo {

QColor levelColor(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return QColor::fromRgba(0xFFBDBDBD);
    case LogLevel::warning:
        return QColor::fromRgba(0xFFFF950D);
    case LogLevel::error:
        return QColor::fromRgba(0xFFFF5252);
    case LogLevel::silent:
        return QColor::fromRgba(0xFF616161);
    case LogLevel::info:
        break;
    }
    // Info has no colour of its own: the result is an invalid QColor, which the view can tell from
    // a real one.
    return {};
}

LogsViewModel::LogsViewModel(QObject* parent)
    : LogsViewModel(Monitoring::links().store.logsProvider, parent) {}

LogsViewModel::LogsViewModel(Provider<FixedList<Log>>& logs, QObject* parent)
    : FollowedRows(logs, FunctionTag::logs, parent) {}

QVariant LogsViewModel::data(const QModelIndex& index, int role) const {
    // Must come before entryAt(), which does not check its row. With three entries held, row 0
    // reads index 2, the newest.
    if (!holds(index)) {
        return {};
    }
    const Log& line = entryAt(index.row());
    switch (role) {
    case logLevelRole:
        return toStored(line.logLevel);
    case payloadRole:
    case Qt::DisplayRole:
        return line.payload;
    case dateTimeRole:
        return line.dateTime;
    case levelColorRole:
        return levelColor(line.logLevel);
    default:
        return {};
    }
}

QHash<int, QByteArray> LogsViewModel::roleNames() const {
    // Replaces the default names, so QML reaches the text as `payload`; the display role still
    // answers C++ callers.
    return {{logLevelRole, "logLevel"},
            {payloadRole, "payload"},
            {dateTimeRole, "dateTime"},
            {levelColorRole, "levelColor"}};
}

} // namespace nelmo

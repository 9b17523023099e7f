/*
 * Serves log lines to Qt views from its own list, which is replaced whole inside a model reset
 * each time the provider reports a change.
 */
#include "state/logs_model.h"

namespace nelmo {

LogsModel::LogsModel(Provider<FixedList<Log>>& logs, QObject* parent)
    : QAbstractListModel(parent)
    , m_lines(logs.value().list())
    , m_subscription(logs.listen([this](const FixedList<Log>& lines) {
        beginResetModel();
        m_lines = lines.list();
        endResetModel();
    })) {}

int LogsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LogsModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid, foreign or out-of-range indexes before the row is used to read m_lines,
    // which has no check of its own here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Log& line = m_lines[index.row()];
    switch (role) {
    case logLevelRole:
        return toStored(line.logLevel);
    case payloadRole:
    case Qt::DisplayRole:
        return line.payload;
    case dateTimeRole:
        return line.dateTime;
    default:
        return {};
    }
}

QHash<int, QByteArray> LogsModel::roleNames() const {
    return {{logLevelRole, "logLevel"}, {payloadRole, "payload"}, {dateTimeRole, "dateTime"}};
}

} // namespace nelmo

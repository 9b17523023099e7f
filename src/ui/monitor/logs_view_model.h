#pragma once

// The logs page's list: the log lines as they come, newest first, filtered by level and text.

#include "models/log.h"
#include "ui/monitor/followed_rows.h"

#include <QColor>

namespace nelmo {

class LogsViewModel : public FollowedRows<Log> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { logLevelRole = Qt::UserRole + 1, payloadRole, dateTimeRole, levelColorRole };

    // Follows the log list of the installed links.
    explicit LogsViewModel(QObject* parent = nullptr);
    LogsViewModel(Provider<FixedList<Log>>& logs, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The colour of a line of that level; invalid for info, which keeps the default text colour.
QColor levelColor(LogLevel level);

} // namespace nelmo

#pragma once

// The log lines of a logs notifier as a QML list model, oldest first. The model keeps a snapshot of
// the lines, taken at each change of the list, so its rows never change behind the view's back (the
// application's own lines join the list quietly and show with its next change).

#include "common/fixed_list.h"
#include "models/log.h"
#include "state/provider.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class LogsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Logs come from the state container")

public:
    enum Role { logLevelRole = Qt::UserRole + 1, payloadRole, dateTimeRole };

    explicit LogsModel(Provider<FixedList<Log>>& logs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Log> m_lines;
    Subscription m_subscription;
};

} // namespace nelmo

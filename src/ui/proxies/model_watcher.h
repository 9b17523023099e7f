#pragma once

// A view's hold on the model it shows whole (a group page over its card model), for QML: while it
// lives with a model, the model counts it as watching.

#include "ui/proxies/watched_model.h"

#include <QAbstractItemModel>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ModelWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit ModelWatcher(QObject* parent = nullptr);

    QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* model);

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<QAbstractItemModel> m_model;
    ModelWatch m_watch;
};

} // namespace nelmo

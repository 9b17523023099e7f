#include "ui/proxies/model_watcher.h"

namespace nelmo {

ModelFollower::ModelFollower(QObject* parent)
    : QObject(parent) {}

void ModelFollower::setModel(QAbstractItemModel* model) {
    if (model == m_model) {
        return;
    }
    m_model = model;
    m_follow = ModelFollow(model);
    Q_EMIT modelChanged();
}

} // namespace nelmo

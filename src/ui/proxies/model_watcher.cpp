/*
 * Replacing the ModelWatch on a change of model moves the watch from the old one to the new.
 */
#include "ui/proxies/model_watcher.h"

namespace nelmo {

ModelWatcher::ModelWatcher(QObject* parent)
    : QObject(parent) {}

void ModelWatcher::setModel(QAbstractItemModel* model) {
    if (model == m_model) {
        return;
    }
    m_model = model;
    m_watch = ModelWatch(model);
    Q_EMIT modelChanged();
}

} // namespace nelmo

/*
 * Keeps addWatcher and removeWatcher paired: the handle that counted a view in also counts it out,
 * and a moved-from handle holds null.
 */
#include "ui/proxies/watched_model.h"

namespace nelmo {

ModelWatch::ModelWatch(QObject* model) {
    if (auto* watched = qobject_cast<WatchedModel*>(model)) {
        watched->addWatcher();
        m_model = model;
    }
}

ModelWatch::ModelWatch(ModelWatch&& other) noexcept
    : m_model(std::exchange(other.m_model, nullptr)) {}

ModelWatch& ModelWatch::operator=(ModelWatch&& other) noexcept {
    if (this != &other) {
        // Lets go of the old model before taking the new one.
        release();
        m_model = std::exchange(other.m_model, nullptr);
    }
    return *this;
}

ModelWatch::~ModelWatch() {
    release();
}

void ModelWatch::release() {
    if (auto* watched = qobject_cast<WatchedModel*>(m_model.data())) {
        watched->removeWatcher();
    }
    m_model = nullptr;
}

} // namespace nelmo

#include "ui/proxies/watched_model.h"

namespace nelmo {

ModelFollow::ModelFollow(QObject* model) {
    if (auto* followed = qobject_cast<FollowedModel*>(model)) {
        followed->addFollower();
        m_model = model;
    }
}

ModelFollow::ModelFollow(ModelFollow&& other) noexcept
    : m_model(std::exchange(other.m_model, nullptr)) {}

ModelFollow& ModelFollow::operator=(ModelFollow&& other) noexcept {
    if (this != &other) {
        release();
        m_model = std::exchange(other.m_model, nullptr);
    }
    return *this;
}

ModelFollow::~ModelFollow() {
    release();
}

void ModelFollow::release() {
    if (auto* followed = qobject_cast<FollowedModel*>(m_model.data())) {
        followed->removeFollower();
    }
    m_model = nullptr;
}

} // namespace nelmo

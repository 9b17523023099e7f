#pragma once

// A model whose upkeep can pause while no view shows its rows: views hold a ModelFollow of it while they
// show it, and the model keeps its rows current only while one does. A model that is not a FollowedModel
// is always current; following it does nothing.

#include <QObject>
#include <QPointer>

namespace nelmo {

class FollowedModel {
public:
    virtual ~FollowedModel() = default;

    virtual void addFollower() = 0;
    virtual void removeFollower() = 0;
};

// One view following one model, for as long as it lives. Move-only.
class ModelFollow {
public:
    ModelFollow() = default;
    explicit ModelFollow(QObject* model);
    ModelFollow(ModelFollow&& other) noexcept;
    ModelFollow& operator=(ModelFollow&& other) noexcept;
    ~ModelFollow();

private:
    void release();

    // Gone with the model, which then has no follower to forget.
    QPointer<QObject> m_model;
};

} // namespace nelmo

Q_DECLARE_INTERFACE(nelmo::FollowedModel, "nelmo.FollowedModel")

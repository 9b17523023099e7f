#pragma once

// A model whose upkeep can pause while no view shows its rows: views hold a ModelWatch of it while they
// show it, and the model keeps its rows current only while one does. A model that is not a WatchedModel
// is always current; watching it does nothing.

#include <QObject>
#include <QPointer>

namespace nelmo {

class WatchedModel {
public:
    virtual ~WatchedModel() = default;

    virtual void addWatcher() = 0;
    virtual void removeWatcher() = 0;
};

// One view watching one model, for as long as it lives. Move-only.
class ModelWatch {
public:
    ModelWatch() = default;
    explicit ModelWatch(QObject* model);
    ModelWatch(ModelWatch&& other) noexcept;
    ModelWatch& operator=(ModelWatch&& other) noexcept;
    ~ModelWatch();

private:
    void release();

    // Gone with the model, which then has no watcher to forget.
    QPointer<QObject> m_model;
};

} // namespace nelmo

Q_DECLARE_INTERFACE(nelmo::WatchedModel, "nelmo.WatchedModel")

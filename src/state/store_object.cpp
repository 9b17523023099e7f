#include "state/store_object.h"

namespace nelmo {

StoreObject::StoreObject(Store& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_isInit(store.initProvider.listen([this](bool) { Q_EMIT isInitChanged(); })) {}

StoreObject* StoreObject::create(QQmlEngine*, QJSEngine*) {
    Store* store = Store::installed();
    if (!store) {
        // The engine reports a singleton that could not be made; an exception must not cross it.
        qCritical("The state container is read before start-up installed it");
        return nullptr;
    }
    return new StoreObject(*store);
}

} // namespace nelmo

#pragma once

// The state container as QML sees it (singleton `AppStore`): values as properties that notify on
// change. Lists reach screens through their own view models.

#include "state/store.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class StoreObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppStore)
    QML_SINGLETON
    Q_PROPERTY(bool isInit READ isInit NOTIFY isInitChanged)

public:
    explicit StoreObject(Store& store, QObject* parent = nullptr);
    // Over the installed store; none when start-up has not installed one yet.
    static StoreObject* create(QQmlEngine* engine, QJSEngine*);

    bool isInit() { return m_store.initProvider.value(); }

Q_SIGNALS:
    void isInitChanged();

private:
    Store& m_store;
    Subscription m_isInit;
};

} // namespace nelmo

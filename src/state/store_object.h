#pragma once

// The state container as QML sees it (singleton `AppStore`): values as properties that notify on
// change, lists as models. Screens add what they show here as they come.

#include "state/logs_model.h"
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
    Q_PROPERTY(nelmo::LogsModel* logs READ logs CONSTANT)

public:
    explicit StoreObject(Store& store, QObject* parent = nullptr);
    // Over the installed store; none when start-up has not installed one yet.
    static StoreObject* create(QQmlEngine* engine, QJSEngine*);

    bool isInit() { return m_store.initProvider.value(); }
    LogsModel* logs() { return &m_logs; }

Q_SIGNALS:
    void isInitChanged();

private:
    Store& m_store;
    LogsModel m_logs;
    Subscription m_isInit;
};

} // namespace nelmo

#pragma once

// The memory figure every memory card shows: one value for the whole process, 0 until the first read,
// kept while no card is shown. Each card runs its own reading loop: a read, then the next one two
// seconds after it has published, until the card goes.

#include "common/num_ext.h"
#include "common/timer_source.h"
#include "state/provider.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace nelmo {

class CoreController;

// The resident memory of this process in bytes, as the kernel counts it; 0 when unreadable.
qint64 residentMemoryBytes();

class MemoryFigure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)

public:
    static constexpr std::chrono::seconds readPeriod{2};

    // Reads through the core of the installed links.
    explicit MemoryFigure(QObject* parent = nullptr);
    // `core` must outlive the card. The first read starts on the event loop.
    explicit MemoryFigure(CoreController& core, QObject* parent = nullptr);
    ~MemoryFigure() override;

    QString value() const { return shown().value; }
    QString unit() const { return shown().unit; }

    // Asks the core to collect its garbage, without waiting for it.
    Q_INVOKABLE void collectGarbage();

Q_SIGNALS:
    void changed();

private:
    static TrafficShow shown();
    QCoro::Task<void> read();
    void scheduleRead(std::chrono::milliseconds delay);

    CoreController& m_core;
    TimerId m_nextRead = 0;
    Subscription m_subscription;
};

} // namespace nelmo

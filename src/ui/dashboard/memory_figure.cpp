#include "ui/dashboard/memory_figure.h"

#include "controller/run_detached.h"
#include "core/controller/core_controller.h"
#include "state/notifier.h"
#include "ui/monitor/monitoring.h"

#include <QFile>
#include <QPointer>
#include <unistd.h>

namespace nelmo {

using namespace std::chrono_literals;

namespace {

// The one figure of the process, which every card watches.
Notifier<qint64>& memoryBytes() {
    static Notifier<qint64> figure(QStringLiteral("memoryState"), [] { return qint64(0); });
    return figure;
}

} // namespace

qint64 residentMemoryBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // "size resident shared ...", in pages.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

MemoryFigure::MemoryFigure(QObject* parent)
    : MemoryFigure(Monitoring::links().core, parent) {}

MemoryFigure::MemoryFigure(CoreController& core, QObject* parent)
    : QObject(parent)
    , m_core(core)
    , m_subscription(memoryBytes().listen([this](qint64) { Q_EMIT changed(); })) {
    scheduleRead(0ms);
}

MemoryFigure::~MemoryFigure() {
    timerSource().cancel(m_nextRead);
}

TrafficShow MemoryFigure::shown() {
    return traffic(double(memoryBytes().value()));
}

void MemoryFigure::collectGarbage() {
    runDetached(m_core.requestGc(), QStringLiteral("forceGc"));
}

QCoro::Task<void> MemoryFigure::read() {
    const QPointer<MemoryFigure> self(this);
    qint64 bytes = residentMemoryBytes();
    if (m_core.isCompleted()) {
        try {
            bytes += co_await m_core.getMemory();
        } catch (const std::exception&) {
            // An unreadable answer counts as nothing from the core.
        }
    }
    // A card gone while the core answered still publishes, but reads no more.
    memoryBytes().set(bytes);
    if (self) {
        scheduleRead(readPeriod);
    }
}

void MemoryFigure::scheduleRead(std::chrono::milliseconds delay) {
    m_nextRead = timerSource().start(delay, [this] {
        m_nextRead = 0;
        read();
    });
}

} // namespace nelmo

/*
 * Stores faults per path and hands them out: take() consumes the path's queue first, then falls
 * back to a copy of its "always" fault, which stays in place for later requests.
 */
#include "fault.h"

namespace nelmo::standin_panel {

void FaultBoard::queue(const QString& path, Fault fault) {
    m_queued[path].append(std::move(fault));
}

void FaultBoard::always(const QString& path, Fault fault) {
    m_always.insert(path, std::move(fault));
}

void FaultBoard::clear(const QString& path) {
    m_queued.remove(path);
    m_always.remove(path);
}

void FaultBoard::clearAll() {
    m_queued.clear();
    m_always.clear();
}

std::optional<Fault> FaultBoard::take(const QString& path) {
    const auto queued = m_queued.find(path);
    // A drained queue keeps its hash entry, so finding the path is not enough: takeFirst() needs a
    // non-empty list.
    if (queued != m_queued.end() && !queued->isEmpty()) {
        return queued->takeFirst();
    }
    const auto always = m_always.constFind(path);
    return always == m_always.constEnd() ? std::nullopt : std::optional<Fault>(*always);
}

} // namespace nelmo::standin_panel

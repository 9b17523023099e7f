#include "app/sliced_incubation.h"

#include <chrono>

namespace nelmo {

namespace {

// A third of a frame at 60 Hz; a slice ends after the object it is making, so it may run a little over.
constexpr std::chrono::milliseconds kSlice{5};
// Long enough for the events waiting meanwhile to be taken first.
constexpr std::chrono::milliseconds kGap{1};

} // namespace

SlicedIncubation::SlicedIncubation(QObject* parent)
    : QObject(parent) {
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setTimerType(Qt::PreciseTimer);
    m_nextSlice.setInterval(kGap);
    connect(&m_nextSlice, &QTimer::timeout, this, [this] { incubateSlice(); });
}

void SlicedIncubation::incubatingObjectCountChanged(int count) {
    if (count > 0 && !m_nextSlice.isActive()) {
        m_nextSlice.start();
    }
}

void SlicedIncubation::incubateSlice() {
    incubateFor(int(kSlice.count()));
    if (incubatingObjectCount() > 0) {
        m_nextSlice.start();
    }
}

} // namespace nelmo

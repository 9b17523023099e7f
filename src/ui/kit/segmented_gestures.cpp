/*
 * Turns pointer events over a segmented bar into a tap or a drag and reports the segment the user
 * settles on. press opens a gesture, move and hold may turn it into a drag, and release or abandon
 * closes it; without a pointer down those four do nothing. Whether the thumb itself is dragged
 * depends on two facts fixed at the press, and each way of ending a gesture resets
 * m_startedOnSelected, so thumbDragging is false again before the next press.
 */
#include "ui/kit/segmented_gestures.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <cmath>

namespace nelmo {

SegmentedGestures::SegmentedGestures(QObject* parent)
    : QObject(parent) {
    // The style hints belong to QGuiApplication; under a plain QCoreApplication, or none, the
    // threshold keeps its default of 10.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_dragThreshold = QGuiApplication::styleHints()->startDragDistance();
    }
}

void SegmentedGestures::setCurrentIndex(int index) {
    if (index == m_currentIndex) {
        return;
    }
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
    // The new value is stored even in mid-drag and just the thumb's move is left out, so the end
    // of the drag compares against the latest value.
    if (!thumbDragging()) {
        setHighlighted(index);
    }
}

void SegmentedGestures::setDisabledIndices(const QList<int>& indices) {
    if (indices == m_disabled) {
        return;
    }
    m_disabled = indices;
    Q_EMIT disabledIndicesChanged();
}

bool SegmentedGestures::thumbDragging() const {
    return m_startedOnSelected.value_or(false) && !m_startedOnDisabled;
}

void SegmentedGestures::setDragThreshold(double threshold) {
    if (threshold == m_dragThreshold) {
        return;
    }
    m_dragThreshold = threshold;
    Q_EMIT dragThresholdChanged();
}

void SegmentedGestures::press(int index) {
    // Further pointers are ignored while one is down.
    if (m_down) {
        return;
    }
    m_down = true;
    m_dragging = false;
    m_downIndex = index;
    dragDown(index);
}

void SegmentedGestures::move(int index, double horizontalDistance, bool tooFar) {
    if (!m_down) {
        return;
    }
    // Strictly greater, in either direction: with a threshold of 10, a distance of 10 is still a
    // press and -10.5 starts a drag. Moving back afterwards does not make it a tap again.
    if (!m_dragging && std::abs(horizontalDistance) > m_dragThreshold) {
        m_dragging = true;
    }
    if (m_dragging) {
        dragUpdate(index, tooFar);
    }
}

void SegmentedGestures::hold() {
    if (m_down) {
        m_dragging = true;
    }
}

void SegmentedGestures::release(int index) {
    if (!m_down) {
        return;
    }
    m_down = false;
    if (m_dragging) {
        dragEnd();
        return;
    }
    // A tap: the drag that never started is called off first.
    dragCancel();
    tapUp(index);
}

void SegmentedGestures::abandon() {
    if (!m_down) {
        return;
    }
    m_down = false;
    dragCancel();
}

bool SegmentedGestures::isDisabled(int index) const {
    return m_disabled.contains(index);
}

void SegmentedGestures::setPressed(int index) {
    if (index == m_pressed) {
        return;
    }
    m_pressed = index;
    Q_EMIT pressedIndexChanged();
}

void SegmentedGestures::setHighlighted(int index) {
    if (index == m_highlighted) {
        return;
    }
    m_highlighted = index;
    Q_EMIT highlightedIndexChanged();
}

void SegmentedGestures::setStartedOnSelected(std::optional<bool> started) {
    const bool wasDragging = thumbDragging();
    m_startedOnSelected = started;
    if (thumbDragging() != wasDragging) {
        Q_EMIT thumbDraggingChanged();
    }
}

void SegmentedGestures::chooseHighlighted() {
    if (m_highlighted != m_currentIndex) {
        Q_EMIT chosen(m_highlighted);
    }
}

void SegmentedGestures::dragDown(int index) {
    // Set before setStartedOnSelected, which works out thumbDragging from both flags to decide on
    // its signal.
    m_startedOnDisabled = isDisabled(index);
    setStartedOnSelected(index == m_highlighted);
    if (m_startedOnDisabled) {
        return;
    }
    setPressed(index);
    if (thumbDragging()) {
        Q_EMIT thumbScaleRequested(false);
    }
}

void SegmentedGestures::dragUpdate(int index, bool tooFar) {
    // Over a disabled segment nothing changes: dragging the thumb from 0 across 1 to a disabled 2
    // leaves it at 1, and releasing there settles on 1.
    if (m_startedOnDisabled || isDisabled(index)) {
        return;
    }
    if (thumbDragging()) {
        setPressed(index);
        setHighlighted(index);
        return;
    }
    setPressed(tooFar ? -1 : index);
}

void SegmentedGestures::dragEnd() {
    // Both values are read before the resets below wipe them. After a press on a disabled segment
    // this is -1 and nothing is chosen.
    const int pressed = m_pressed;
    const bool wasThumbDragging = thumbDragging();
    if (!wasThumbDragging && pressed >= 0) {
        setHighlighted(pressed);
    }
    // The gesture is over before the owner hears of the choice, so the value it passes back is taken.
    setPressed(-1);
    setStartedOnSelected(std::nullopt);
    if (wasThumbDragging) {
        Q_EMIT thumbScaleRequested(true);
    }
    if (wasThumbDragging || pressed >= 0) {
        chooseHighlighted();
    }
}

void SegmentedGestures::dragCancel() {
    if (thumbDragging()) {
        Q_EMIT thumbScaleRequested(true);
    }
    setPressed(-1);
    setStartedOnSelected(std::nullopt);
}

void SegmentedGestures::tapUp(int index) {
    if (thumbDragging()) {
        return;
    }
    setPressed(-1);
    if (index == m_currentIndex || isDisabled(index)) {
        return;
    }
    // The highlight is not moved here; it follows when the owner sets currentIndex.
    Q_EMIT chosen(index);
}

} // namespace nelmo

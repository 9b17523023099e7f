/*
 * Adds up a pull in pixels, where a drag sets the distance and wheel turns add to it, until
 * release or reset returns it to zero.
 */
#include "ui/kit/scroll/pull_refresh_gesture.h"

#include <algorithm>

namespace nelmo {

void PullRefreshGesture::drag(qreal overshoot) {
    setDistance(std::max<qreal>(overshoot, 0));
}

bool PullRefreshGesture::release() {
    const bool refresh = armed();
    reset();
    return refresh;
}

bool PullRefreshGesture::wheel(int angleDeltaY, int pixelDeltaY) {
    // One notch of 120 gives 24, so the third reaches 72 and refreshes. A downward turn leaves the
    // distance as it was.
    const qreal pulled = pixelDeltaY != 0 ? pixelDeltaY : angleDeltaY / 120.0 * kPixelsPerNotch;
    if (pulled <= 0) {
        return false;
    }
    setDistance(m_distance + pulled);
    return armed() && release();
}

void PullRefreshGesture::reset() {
    setDistance(0);
}

void PullRefreshGesture::setDistance(qreal distance) {
    if (distance != m_distance) {
        m_distance = distance;
        Q_EMIT changed();
    }
}

} // namespace nelmo

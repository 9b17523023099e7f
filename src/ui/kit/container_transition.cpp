/*
 * Drives a linear progress between 0 and 1 and derives the drawn frame from it on each read. open
 * and close pick a direction, run restarts the animation from the current progress, and its ticks
 * and end come back through setProgress and setStatus.
 */
#include "ui/kit/container_transition.h"

#include <cmath>

namespace nelmo {

ContainerTransition::ContainerTransition(QObject* parent)
    : QObject(parent) {
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_status == Status::Forward) {
            setStatus(Status::Completed);
            Q_EMIT opened();
        } else if (m_status == Status::Reverse) {
            setStatus(Status::Dismissed);
            Q_EMIT closed();
        }
    });
}

void ContainerTransition::setBeginRect(const QRectF& rect) {
    if (rect == m_begin) {
        return;
    }
    m_begin = rect;
    Q_EMIT frameChanged();
}

void ContainerTransition::setEndRect(const QRectF& rect) {
    if (rect == m_end) {
        return;
    }
    m_end = rect;
    Q_EMIT frameChanged();
}

void ContainerTransition::setDuration(int duration) {
    if (duration == m_duration) {
        return;
    }
    m_duration = duration;
    Q_EMIT durationChanged();
}

bool ContainerTransition::interrupted() const {
    const auto moving = [](Status status) { return status == Status::Forward || status == Status::Reverse; };
    // Dismissed, Forward, Reverse counts as interrupted; Completed, Reverse does not.
    return moving(m_lastStatus) && moving(m_status);
}

void ContainerTransition::open() {
    if (m_status != Status::Forward && m_status != Status::Completed) {
        run(Status::Forward, 1);
    }
}

void ContainerTransition::close() {
    if (m_status != Status::Reverse && m_status != Status::Dismissed) {
        run(Status::Reverse, 0);
    }
}

container_transform::Frame ContainerTransition::frame() const {
    return container_transform::frameAt(m_progress, m_begin, m_end, m_status == Status::Reverse,
                                        interrupted());
}

void ContainerTransition::run(Status direction, double target) {
    m_animation.stop();
    // Set before start, as a run of zero length can finish inside it and the finished handler
    // reads the status.
    setStatus(direction);
    // A reversal runs only the part of the way already made, at the same speed.
    m_animation.setDuration(int(std::lround(m_duration * std::abs(target - m_progress))));
    // Starting at the current progress keeps the motion continuous: closing from 0.4 with a
    // duration of 300 runs 0.4 to 0 in 120 ms.
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(target);
    m_animation.start();
}

void ContainerTransition::setStatus(Status status) {
    if (status == m_status) {
        return;
    }
    // The early return above matters here: repeating a status would overwrite the previous one
    // that interrupted needs.
    m_lastStatus = m_status;
    m_status = status;
    Q_EMIT statusChanged();
    // The frame depends on the status too, so it can change while progress stands still.
    Q_EMIT frameChanged();
}

void ContainerTransition::setProgress(double progress) {
    if (progress == m_progress) {
        return;
    }
    m_progress = progress;
    Q_EMIT frameChanged();
}

} // namespace nelmo

#pragma once

// Frames as a test sees them: stops and starts recorded, frames asked for counted, and the callbacks
// waiting for the next frame kept for the test to run.

#include "desktop/render.h"

#include <QList>
#include <functional>

namespace nelmo::test {

class FakeFrames final : public FrameDispatcher {
public:
    void stopFrames() override { stopped = true; }
    void startFrames() override { stopped = false; }
    void scheduleFrame() override { ++scheduled; }
    void afterNextFrame(std::function<void()> callback) override { waiting.append(std::move(callback)); }

    bool stopped = false;
    int scheduled = 0;
    QList<std::function<void()>> waiting;
};

} // namespace nelmo::test

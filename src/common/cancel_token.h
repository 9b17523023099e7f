#pragma once

// A cancellation handle shared between whoever starts asynchronous work and the work itself: the
// starter cancels, the work learns of it (polling or through a callback) and stops.

#include <functional>
#include <vector>

namespace nelmo {

class CancelToken {
public:
    // Runs the callbacks once; later calls do nothing.
    void cancel() {
        if (m_cancelled) {
            return;
        }
        m_cancelled = true;
        const auto callbacks = std::move(m_onCancel);
        for (const auto& callback : callbacks) {
            callback();
        }
    }
    bool isCancelled() const { return m_cancelled; }
    // Called at cancellation, or at once when already cancelled.
    void onCancel(std::function<void()> callback) {
        if (m_cancelled) {
            callback();
        } else {
            m_onCancel.push_back(std::move(callback));
        }
    }

private:
    bool m_cancelled = false;
    std::vector<std::function<void()>> m_onCancel;
};

} // namespace nelmo

#pragma once

// A dialog a view model asks its screen for and waits on: the screen shows it on `shown` and reports
// its closing. When the view model goes first, the wait ends with false, so the waiting steps stop
// without touching what is gone.

#include "common/completer.h"

#include <QCoroTask>
#include <optional>

namespace nelmo {

class DialogWait {
public:
    DialogWait() = default;
    DialogWait(const DialogWait&) = delete;
    DialogWait& operator=(const DialogWait&) = delete;
    ~DialogWait() {
        if (m_closed) {
            safeComplete(*m_closed, false);
        }
    }

    // True once the dialog is closed; false when the owner went away first.
    QCoro::Task<bool> wait() {
        m_closed.emplace();
        const Completer<bool> closed = *m_closed;
        auto closing = closed.future();
        co_return co_await closing;
    }
    // The screen closed the dialog; nothing when none is awaited.
    void close() {
        if (m_closed) {
            safeComplete(*m_closed, true);
        }
    }

private:
    std::optional<Completer<bool>> m_closed;
};

} // namespace nelmo

#pragma once

// Waiting for an asynchronous value from outside the container: its data at once when it has some and
// is not being renewed, otherwise the next data (or error) it gets.

#include "common/completer.h"
#include "state/async_value.h"
#include "state/provider.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <memory>

namespace nelmo {

template <class T>
QCoro::Task<T> awaitData(Provider<AsyncValue<T>>& provider) {
    const AsyncValue<T>& now = provider.value();
    if (now.hasError()) {
        std::rethrow_exception(now.error);
    }
    if (!now.isLoading()) {
        co_return T(*now.data);
    }
    // The waiter resumes from the event loop, not inside the container's notification: it may change
    // the container again and ends the subscription that woke it.
    Completer<T> done;
    auto settled = std::make_shared<bool>(false);
    Subscription watching = provider.listen([done, settled](const AsyncValue<T>& next) {
        if (*settled || next.isLoading()) {
            return;
        }
        *settled = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [done, next]() mutable {
                if (next.hasError()) {
                    done.completeError(next.error);
                } else {
                    done.complete(*next.data);
                }
            },
            Qt::QueuedConnection);
    });
    auto waiting = done.future();
    co_return co_await waiting;
}

} // namespace nelmo

#pragma once

// Writes of the stored-data notifiers. The value is set before the write; a write that fails is
// logged at warning level, shown to the user, and the value falls back to what is stored, so that no
// change shows as saved that would be gone at the next start.

#include <QCoroTask>
#include <QString>
#include <exception>
#include <functional>

namespace nelmo {

using ShowMessage = std::function<void(const QString& text)>;

// Logs the failure (the error only, never the data) at warning level.
void logWriteFailure(const QString& what, const std::exception_ptr& error);
// Shows the generic error message of the current language.
void showWriteFailure(const ShowMessage& showMessage);

// A write nobody waits for: started now, failures handled as above.
template <class T>
QCoro::Task<void> writeInBackground(QCoro::Task<T> write, QString what, ShowMessage showMessage,
                                    std::function<void()> revert) {
    try {
        co_await write;
    } catch (...) {
        logWriteFailure(what, std::current_exception());
        revert();
        showWriteFailure(showMessage);
    }
}

// A write the caller waits for: a failure is logged, the value falls back to what is stored, and the
// error reaches the caller, who tells the user.
template <class T>
QCoro::Task<void> writeAwaited(QCoro::Task<T> write, QString what, std::function<void()> revert) {
    try {
        co_await write;
    } catch (...) {
        logWriteFailure(what, std::current_exception());
        revert();
        throw;
    }
}

} // namespace nelmo

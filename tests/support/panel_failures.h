#pragma once

// What a failed panel call threw, as the panel tests look at it.

#include "airport/panel_transport_error.h"
#include "common/app_errors.h"
#include "support/wait.h"

#include <QCoroTask>
#include <exception>

namespace nelmo::test {

// The failure of a call run to its end; none when it succeeded.
template <class T>
std::exception_ptr failureOf(QCoro::Task<T>&& task) {
    try {
        await(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The transport failure it is, or null for any other failure (or none).
inline const PanelTransportError* transportError(const std::exception_ptr& error) {
    if (!error) {
        return nullptr;
    }
    try {
        std::rethrow_exception(error);
    } catch (const PanelTransportError& failure) {
        return &failure;
    } catch (...) {
        return nullptr;
    }
}

inline bool isSessionExpired(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const AirportSessionExpiredError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace nelmo::test

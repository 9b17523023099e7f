#include "controller/app_controller.h"

#include "controller/state_access.h"
#include "core/controller/core_controller.h"

#include <stdexcept>

namespace nelmo {

AppController::AppController(CoreController& core)
    : m_core(core) {}

QCoro::Task<void> AppController::attach(QObject* context, StateAccess& ref) {
    if (m_ref) {
        throw std::logic_error("The application controller is already attached");
    }
    m_context = context;
    m_ref = &ref;
    m_isAttached = true;
    co_return;
}

StateAccess& AppController::ref() const {
    if (!m_ref) {
        throw std::logic_error("The application controller is not attached");
    }
    return *m_ref;
}

AppController& appController() {
    static AppController instance(CoreController::instance());
    return instance;
}

} // namespace nelmo

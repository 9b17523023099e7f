#include "controller/app_controller.h"

#include "common/debouncer.h"
#include "controller/state_access.h"
#include "core/controller/core_controller.h"
#include "net/request.h"
#include "storage/app_path.h"

#include <stdexcept>

namespace nelmo {

AppController::AppController(CoreController& core)
    : m_core(core)
    , m_lifecycle(core, *this, *this)
    , m_profileFiles(AppPath::instance(), Request::instance(),
                     [&core](const QString& path) { return core.validateConfig(path); })
    , m_setups([this](SetupRequest request) { return runApplyProfile(std::move(request)); }) {}

QCoro::Task<void> AppController::attach(QObject* context, StateAccess& ref) {
    if (m_ref) {
        throw std::logic_error("The application controller is already attached");
    }
    m_context = context;
    m_ref = &ref;
    m_isAttached = true;
    co_return;
}

AppController::~AppController() {
    for (const FunctionTag tag : {FunctionTag::applyProfile, FunctionTag::updateConfig,
                                  FunctionTag::changeProxy, FunctionTag::updateGroups}) {
        debouncer().cancel(tag);
    }
}

StateAccess& AppController::ref() const {
    if (!m_ref) {
        throw std::logic_error("The application controller is not attached");
    }
    return *m_ref;
}

SystemHost& AppController::host() const {
    if (!m_systemHost) {
        throw std::logic_error("The application controller has no system host");
    }
    return *m_systemHost;
}

AppController& appController() {
    static AppController instance(CoreController::instance());
    return instance;
}

} // namespace nelmo

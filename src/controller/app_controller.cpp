/*
 * Covers the controller's construction, its single attachment and its guarded access to the state.
 * `attach` keeps the state pieces, and the accessors turn a missing one into std::logic_error at
 * the moment an operation needs it. Set-up requests pass through the queue, which calls back into
 * runApplyProfile.
 */
#include "controller/app_controller.h"

#include "common/debouncer.h"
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

QCoro::Task<void> AppController::attach(QObject* context, ControllerState state) {
    // Inside a coroutine the exception is kept in the task, so the caller sees it on awaiting the
    // result.
    if (m_isAttached) {
        throw std::logic_error("The application controller is already attached");
    }
    m_context = context;
    m_state = state;
    m_isAttached = true;
    co_return;
}

AppController::~AppController() {
    // The debouncer is not owned by the controller, so an operation still pending under these tags
    // could otherwise run on a destroyed object.
    for (const FunctionTag tag : {FunctionTag::applyProfile, FunctionTag::updateConfig,
                                  FunctionTag::changeProxy, FunctionTag::updateGroups}) {
        debouncer().cancel(tag);
    }
}

namespace {

template <typename Piece>
Piece& attachedPiece(Piece* piece) {
    // A controller may be attached with only some pieces; a null one matters only to the
    // operations that use it.
    if (!piece) {
        throw std::logic_error("The application controller is not attached to this part of the state");
    }
    return *piece;
}

} // namespace

SettingsAccess& AppController::settingsAccess() const {
    return attachedPiece(m_state.settings);
}

CoreRunAccess& AppController::coreRunAccess() const {
    return attachedPiece(m_state.coreRun);
}

ProfilesAccess& AppController::profilesAccess() const {
    return attachedPiece(m_state.profiles);
}

GroupsAccess& AppController::groupsAccess() const {
    return attachedPiece(m_state.groups);
}

RunRecordsAccess& AppController::runRecordsAccess() const {
    return attachedPiece(m_state.records);
}

ViewAccess& AppController::viewAccess() const {
    return attachedPiece(m_state.view);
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

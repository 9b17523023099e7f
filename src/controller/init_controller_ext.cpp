/*
 * Brings the application up in awaited stages: window, stored preferences, the core's connection
 * and set-up, then the proxy or the current profile. A stage that throws ends init() before
 * setInit() is reached. When the preferences did not initialise, the sequence turns into a
 * question to the user followed by the exit, and the core is not connected.
 */
#include "common/common_print.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/system_host.h"
#include "desktop/render.h"
#include "desktop/window_control.h"
#include "l10n/app_localizations.h"
#include "storage/file_ext.h"
#include "storage/preferences.h"

namespace nelmo {

QCoro::Task<void> AppController::init() {
    if (WindowControl* window = host().window()) {
        if (settingsAccess().appSetting().silentLaunch) {
            window->hide();
        } else {
            window->show();
            // Starting the core's process would hold the window's first frame back.
            co_await nextFrameDrawn(&m_laterOwner);
        }
    }
    if (!host().preferences().isInit()) {
        auto offering = handleFailedPreference();
        co_await offering;
        co_return;
    }
    auto connecting = connectCore();
    co_await connecting;
    auto initialising = initCore();
    co_await initialising;
    auto starting = initStatus();
    co_await starting;
    coreRunAccess().setInit();
    commonPrint().log(QStringLiteral("initialised"));
}

QCoro::Task<void> AppController::handleFailedPreference() {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = globalState().showMessage(texts.cacheCorrupt(), true, texts.tip());
    // Only an explicit Confirm deletes the file; both false and none leave it in place, and the
    // exit follows in each case.
    if (co_await asking == std::optional(true)) {
        FileSystemEntityExt::safeDelete(host().preferences().path());
    }
    auto exiting = handleExit();
    co_await exiting;
}

QCoro::Task<void> AppController::initStatus() {
    if (!globalState().needInitStatus) {
        commonPrint().log(QStringLiteral("init status cancel"));
        co_return;
    }
    commonPrint().log(QStringLiteral("init status"));
    // A start that is already marked leads to the same path as the autoRun setting; without
    // either, the profile is applied but updateStatus is not called.
    if (globalState().isStart() || settingsAccess().appSetting().autoRun) {
        auto starting = updateStatus(true, true);
        co_await starting;
    } else {
        auto applying = applyProfile(true);
        co_await applying;
    }
}

} // namespace nelmo

#include "common/common_print.h"
#include "common/debouncer.h"
#include "common/future_ext.h"
#include "controller/app_controller.h"
#include "controller/system_host.h"
#include "core/controller/core_controller.h"
#include "desktop/auto_launch.h"
#include "desktop/render.h"
#include "desktop/window_control.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/file_ext.h"
#include "storage/preferences.h"

#include <QDir>
#include <stdexcept>

namespace nelmo {

namespace {

constexpr std::chrono::milliseconds networkSettleTime{300};

} // namespace

QCoro::Task<void> AppController::handleExit() {
    auto exiting = host().exit();
    co_await exiting;
}

QCoro::Task<void> AppController::handleBackOrExit() {
    if (viewAccess().backBlock()) {
        co_return;
    }
    // Hiding needs the tray's icon to come back by; without a tray the close quits.
    if (settingsAccess().appSetting().minimizeOnExit && host().trayAvailable()) {
        host().preferences().saveConfig(settingsAccess().config());
        if (WindowControl* window = host().window()) {
            window->hide();
        }
        co_return;
    }
    auto exiting = handleExit();
    co_await exiting;
}

void AppController::updateAutoLaunch() {
    AppSettingProps setting = settingsAccess().appSetting();
    setting.autoLaunch = !setting.autoLaunch;
    settingsAccess().setAppSetting(setting);
}

void AppController::updateSystemProxy() {
    NetworkProps props = settingsAccess().networkProps();
    props.systemProxy = !props.systemProxy;
    settingsAccess().setNetworkProps(props);
}

void AppController::updateTun() {
    ClashConfig patch = settingsAccess().patchClashConfig();
    patch.tun.enable = !patch.tun.enable;
    settingsAccess().setPatchClashConfig(patch);
}

void AppController::updateVisible() {
    WindowControl* window = host().window();
    if (!window) {
        return;
    }
    if (window->isVisible()) {
        window->hide();
    } else {
        window->show();
    }
}

void AppController::updateViewSize(Size size) {
    runAfterNextFrame(&m_laterOwner, [this, size] { viewAccess().setViewSize(size); });
}

void AppController::updateBrightness() {
    runAfterNextFrame(&m_laterOwner, [this] { viewAccess().setBrightness(host().brightness()); });
}

QCoro::Task<void> AppController::updateLocalIp() {
    coreRunAccess().setLocalIp(std::nullopt);
    auto settling = delayFor(networkSettleTime);
    co_await settling;
    coreRunAccess().setLocalIp(host().localIpAddress());
}

QCoro::Task<void> AppController::handleClear() {
    Preferences& preferences = host().preferences();
    preferences.clearPreferences();
    commonPrint().log(QStringLiteral("clear preferences"));
    auto closing = host().database().close();
    co_await closing;
    const AppPath& paths = AppPath::instance();
    FileSystemEntityExt::safeDelete(paths.databasePath(), true);
    // Through the core, which may own files it wrote there with raised rights; a folder goes whole. The
    // scripts and the effective configuration (which carries the servers' credentials) go with them.
    QFileInfoList entries =
        QDir(paths.profilesPath())
            .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& path : {paths.scriptsDirPath(), paths.configFilePath()}) {
        if (QFileInfo::exists(path)) {
            entries.append(QFileInfo(path));
        }
    }
    for (const QFileInfo& entry : entries) {
        auto deleting = m_core.deleteFile(entry.absoluteFilePath());
        const QString complaint = co_await deleting;
        if (!complaint.isEmpty()) {
            throw std::runtime_error(complaint.toStdString());
        }
    }
    // Whatever was saved meanwhile goes too, and so does the entry that would start the program at login.
    preferences.clearPreferences();
    AutoLaunch(userConfigHome(), {}).disable();
    // A token kept in the keyring would sign the next start in again and bring the profiles back. Last,
    // as a keyring that cannot be cleared now leaves its sign-out mark in the preferences file.
    host().forgetSession();
    auto exiting = handleExit();
    co_await exiting;
}

void AppController::savePreferencesDebounce() {
    debouncer().call(FunctionTag::savePreferences, [this, owner = QPointer<QObject>(&m_laterOwner)] {
        if (owner) {
            host().preferences().saveConfig(settingsAccess().config());
        }
    });
}

void AppController::backBlock() {
    viewAccess().setBackBlock(true);
}

void AppController::unBackBlock() {
    viewAccess().setBackBlock(false);
}

} // namespace nelmo

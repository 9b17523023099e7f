#pragma once

// What the settings screens reach of the running application: the state container, the actions they ask
// of the application, the user feedback, the core link behind the developer tools and the geo data, the
// panel asked for a newer version, and the one place where a web address leaves the application. The
// application installs the links before the window's QML loads; tests install their own.

#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

class CoreController;
class PanelApi;
class SettingsActions;
class Store;
class UserFeedback;

struct SettingsLinks {
    Store& store;
    SettingsActions& actions;
    UserFeedback& feedback;
    CoreController& core;
    PanelApi& panel;
    // The application's version label, compared with the panel's newest.
    QString runningVersion;
    // The provider's website; none leaves the "Official website" row out.
    std::optional<QString> website;
    // Opens a web address with the desktop's handler; true when it was handed over.
    std::function<bool(const QString&)> openLink;

    // The installed links; throws std::logic_error while none are.
    static const SettingsLinks& installed();
    static void install(const SettingsLinks* links);
};

// The website address of this build (the build setting NELMO_WEBSITE_URL), or for one run the
// environment variable of the same name; none when both are empty.
std::optional<QString> configuredWebsite();

} // namespace nelmo

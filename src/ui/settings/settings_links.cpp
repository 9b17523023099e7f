/*
 * Holds the process-wide pointer to the installed links and works out the website address.
 */
#include "ui/settings/settings_links.h"

#include <QtGlobal>
#include <stdexcept>

namespace nelmo {

namespace {

const SettingsLinks* g_settingsLinks = nullptr;

} // namespace

const SettingsLinks& SettingsLinks::installed() {
    if (!g_settingsLinks) {
        throw std::logic_error("the settings screens' links are not installed");
    }
    return *g_settingsLinks;
}

void SettingsLinks::install(const SettingsLinks* links) {
    // Only the pointer is kept, so the links must outlive their use; null uninstalls them.
    g_settingsLinks = links;
}

std::optional<QString> configuredWebsite() {
    QString address = qEnvironmentVariable("NELMO_WEBSITE_URL").trimmed();
    // A variable holding only blanks counts as unset.
    if (address.isEmpty()) {
        address = QStringLiteral(NELMO_WEBSITE_URL).trimmed();
    }
    return address.isEmpty() ? std::nullopt : std::optional(address);
}

} // namespace nelmo

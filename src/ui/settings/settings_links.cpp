#include "ui/settings/settings_links.h"

#include <QtGlobal>
#include <stdexcept>

namespace nelmo {

namespace {

const SettingsLinks* g_links = nullptr;

} // namespace

const SettingsLinks& SettingsLinks::installed() {
    if (!g_links) {
        throw std::logic_error("the settings screens' links are not installed");
    }
    return *g_links;
}

void SettingsLinks::install(const SettingsLinks* links) {
    g_links = links;
}

std::optional<QString> configuredWebsite() {
    QString address = qEnvironmentVariable("NELMO_WEBSITE_URL").trimmed();
    if (address.isEmpty()) {
        address = QStringLiteral(NELMO_WEBSITE_URL).trimmed();
    }
    return address.isEmpty() ? std::nullopt : std::optional(address);
}

} // namespace nelmo

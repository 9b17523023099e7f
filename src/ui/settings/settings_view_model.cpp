/*
 * Shows and changes the stored settings through one shared notifier. A setter emits nothing
 * itself: it goes through write() into the notifier's update, and the listener made in the
 * constructor turns the notifier's report into settingChanged. The pane and legal tab are plain
 * members that share paneChanged.
 */
#include "ui/settings/settings_view_model.h"

#include "state/store.h"
#include "ui/settings/settings_links.h"

namespace nelmo {

SettingsViewModel::SettingsViewModel(QObject* parent)
    : SettingsViewModel(SettingsLinks::installed(), parent) {}

SettingsViewModel::SettingsViewModel(const SettingsLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_setting(links.store.appSettingProvider)
    , m_languages(links.store.appSettingProvider) {
    m_watch = m_setting.listen([this](const AppSettingProps&) { Q_EMIT settingChanged(); });
}

bool SettingsViewModel::hasWebsite() const {
    return m_links.website.has_value();
}

template <class F>
void SettingsViewModel::write(F&& change) {
    // The change edits a copy of the whole settings, so the other fields keep their values. It is
    // captured by reference and must run before write() returns.
    m_setting.update([&change](AppSettingProps props) {
        change(props);
        return std::optional(props);
    });
}

void SettingsViewModel::setAutoLaunch(bool on) {
    write([on](AppSettingProps& props) { props.autoLaunch = on; });
}

void SettingsViewModel::setMinimizeOnExit(bool on) {
    write([on](AppSettingProps& props) { props.minimizeOnExit = on; });
}

void SettingsViewModel::setDeveloperMode(bool on) {
    write([on](AppSettingProps& props) { props.developerMode = on; });
}

void SettingsViewModel::choose(Pane pane) {
    if (pane != m_pane) {
        m_pane = pane;
        Q_EMIT paneChanged();
    }
}

void SettingsViewModel::chooseLegal(LegalTab tab) {
    // Comparing the tab alone is not enough: from the language pane, choosing Terms while the tab
    // is already Terms must still switch the pane.
    if (m_pane != Pane::Legal || tab != m_legalTab) {
        m_pane = Pane::Legal;
        m_legalTab = tab;
        Q_EMIT paneChanged();
    }
}

void SettingsViewModel::openWebsite() const {
    if (m_links.website && m_links.openLink) {
        m_links.openLink(*m_links.website);
    }
}

} // namespace nelmo

#pragma once

// The settings page's model: the two preference switches and developer mode as stored, the language
// choices, which entry the detail pane shows (and which legal document), and the website row. The pane and
// the legal document live as long as the page: each new page starts on the language picker and the terms.

#include "models/app_setting_props.h"
#include "state/notifier.h"
#include "ui/airport/language_choices.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct SettingsLinks;

class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoLaunch READ autoLaunch NOTIFY settingChanged)
    Q_PROPERTY(bool minimizeOnExit READ minimizeOnExit NOTIFY settingChanged)
    Q_PROPERTY(bool developerMode READ developerMode NOTIFY settingChanged)
    Q_PROPERTY(Pane pane READ pane NOTIFY paneChanged)
    Q_PROPERTY(LegalTab legalTab READ legalTab NOTIFY paneChanged)
    Q_PROPERTY(bool hasWebsite READ hasWebsite CONSTANT)
    // The language entry's subtitle and the picker's rows.
    Q_PROPERTY(nelmo::LanguageChoices* languages READ languages CONSTANT)

public:
    enum class Pane { Language, Hotkey, Developer, RoutingRules, Ticket, Legal };
    Q_ENUM(Pane)
    // The legal page's own tab values.
    enum class LegalTab { Terms, Privacy };
    Q_ENUM(LegalTab)

    // Over the installed links.
    explicit SettingsViewModel(QObject* parent = nullptr);
    // The links must outlive the view model.
    explicit SettingsViewModel(const SettingsLinks& links, QObject* parent = nullptr);

    bool autoLaunch() const { return setting().autoLaunch; }
    bool minimizeOnExit() const { return setting().minimizeOnExit; }
    bool developerMode() const { return setting().developerMode; }
    Pane pane() const { return m_pane; }
    LegalTab legalTab() const { return m_legalTab; }
    bool hasWebsite() const;
    LanguageChoices* languages() { return &m_languages; }

    // Each writes its one field of the settings; the desktop follows from the state container.
    Q_INVOKABLE void setAutoLaunch(bool on);
    Q_INVOKABLE void setMinimizeOnExit(bool on);
    Q_INVOKABLE void setDeveloperMode(bool on);
    // The pane the detail shows; a legal pane with its document.
    Q_INVOKABLE void choose(nelmo::SettingsViewModel::Pane pane);
    Q_INVOKABLE void chooseLegal(nelmo::SettingsViewModel::LegalTab tab);
    // Opens the website with the desktop's browser; nothing without one.
    Q_INVOKABLE void openWebsite() const;

Q_SIGNALS:
    void settingChanged();
    void paneChanged();

private:
    const AppSettingProps& setting() const { return m_setting.value(); }
    template <class F>
    void write(F&& change);

    const SettingsLinks& m_links;
    Notifier<AppSettingProps>& m_setting;
    Pane m_pane = Pane::Language;
    LegalTab m_legalTab = LegalTab::Terms;
    LanguageChoices m_languages;
    Subscription m_watch;
};

} // namespace nelmo

#pragma once

// The monitoring and settings screens' outside world for Quick Tests: a temporary home with a stored
// current profile, the stand-in core started by the controller (record file, control socket, scripted
// traffic), the composition attached and the proxy started as start-up does, and the screens' links
// installed (the settings' website is `website()`, and the links it opens are recorded).
// QML reads it as the singleton `Standin` (module `NelmoTest`) to push events and read what the core
// and the user were given.

#include "controller/app_composition.h"
#include "controller/profiles_screen_operations.h"
#include "support/fake_interface_bridge.h"
#include "support/fake_picker.h"
#include "support/standin_link.h"
#include "support/temp_home.h"
#include "ui/editor/editor_links.h"
#include "ui/monitor/monitoring.h"
#include "ui/profiles/profile_screen_links.h"
#include "ui/settings/settings_links.h"

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace nelmo::test {

class MonitorWorld : public QObject {
    Q_OBJECT
    // The upload and download rate the stand-in reports each second.
    Q_PROPERTY(double scriptedUp READ scriptedUp CONSTANT)
    Q_PROPERTY(double scriptedDown READ scriptedDown CONSTANT)
    Q_PROPERTY(int quotaRefreshes READ quotaRefreshes NOTIFY quotaRefreshed)

public:
    static double scriptedUp() { return 2048; }
    static double scriptedDown() { return 4096; }

    MonitorWorld();
    ~MonitorWorld() override;

    // Starts the core and the proxy and installs the links; false (with the reason logged) on failure.
    bool start();
    // Registers the world for QML as `Standin` in the module `NelmoTest`.
    void registerForQml();

    // One command on the stand-in's control socket (see its README); true when it answered ok.
    Q_INVOKABLE bool control(const QString& command);
    Q_INVOKABLE bool pushLog(const QString& level, const QString& payload);
    // Opens a connection through the proxy to a local server and keeps it open; false when the proxy
    // did not take it.
    Q_INVOKABLE bool openConnection();
    // The modes the core was sent, in order.
    Q_INVOKABLE QStringList sentModes() const;
    Q_INVOKABLE int sentCount(const QString& method) const;
    // The save dialog's answer: a file in the home, or none for a cancelled dialog.
    Q_INVOKABLE QString answerSaveDialogInHome(const QString& name);
    Q_INVOKABLE void cancelSaveDialog();
    Q_INVOKABLE QString fileText(const QString& path) const;
    // The texts of the messages shown to the user, oldest first.
    Q_INVOKABLE QStringList shownMessages() const;
    Q_INVOKABLE void setLocalIp(const QString& address);
    // What the message dialogs answer from now on: true (Confirm), false (Cancel) or undefined (a tap
    // outside).
    Q_INVOKABLE void answerMessages(const QVariant& answer);
    // The status messages shown, oldest first.
    Q_INVOKABLE QStringList notices() const;
    // Writes the bytes (given as hexadecimal digits) to a file of the home; its path.
    Q_INVOKABLE QString writeHomeFile(const QString& name, const QString& hexBytes);
    // The open dialog's answer: the path, or none (cancelled) for an empty one.
    Q_INVOKABLE void answerOpenDialog(const QString& path);
    // Stores a script with its text as the scripts page would; its id as text.
    Q_INVOKABLE QString storeScript(const QString& label, const QString& text);
    Q_INVOKABLE QString scriptPath(const QString& scriptId) const;
    Q_INVOKABLE QStringList scriptLabels();
    Q_INVOKABLE void deleteScripts();
    Q_INVOKABLE int scriptFileCount() const;
    // Puts a file where the scripts' folder belongs, so that writing a script fails; false takes it away.
    Q_INVOKABLE void blockScriptsFolder(bool blocked);
    Q_INVOKABLE QStringList openedLinks() const { return m_openedLinks; }
    // The titles of the messages shown to the user, oldest first.
    Q_INVOKABLE QStringList shownMessageTitles() const;
    // The data of the last request of `method` the core received, as JSON; "" when none came.
    Q_INVOKABLE QString lastSentData(const QString& method) const;
    // A file of the application's home by its path inside it.
    Q_INVOKABLE bool removeHomeFile(const QString& name) const;
    // The log lines of the application's list, oldest first.
    Q_INVOKABLE QStringList logPayloads() const;
    Q_INVOKABLE bool autoLaunch() const;
    // The stored current profile's id as text.
    Q_INVOKABLE static QString currentProfileId();
    // Stores another profile (not current); its id as text.
    Q_INVOKABLE QString storeOtherProfile(const QString& label);
    // The stored profile's overwrite type ("standard", "script"; "" when there is no such profile).
    Q_INVOKABLE QString storedOverwriteType(const QString& profileId);
    // Stores rules with these lines for the profile (an empty id: global rules), first line first.
    Q_INVOKABLE void storeRules(const QString& profileId, const QStringList& lines);
    // The lines of the profile's added rules in the order a new start reads them from the database.
    Q_INVOKABLE QStringList storedRuleLines(const QString& profileId);
    // The lines of the rules a set-up of the profile adds (global ones it has not switched off first).
    Q_INVOKABLE QStringList setupRuleLines(const QString& profileId);
    // The rules the core loaded with its last set-up ("rules" of the configuration), as lines.
    Q_INVOKABLE QStringList loadedRules() const;
    // Deletes every stored rule and script, puts the current profile back to standard and sets it up,
    // so the next set-up is one of changed inputs only.
    Q_INVOKABLE void resetOverrides();
    Q_INVOKABLE static QString website() { return QStringLiteral("https://provider.example/"); }
    // The added rules: every global and profile rule and every switched-off link goes; then stored
    // ones as the rule pages store them, each giving its id as text.
    Q_INVOKABLE void clearRules();
    Q_INVOKABLE QString putGlobalRule(const QString& line);
    Q_INVOKABLE QString putProfileRule(const QString& line);
    // Switches a global rule off for the current profile.
    Q_INVOKABLE void disableRule(const QString& ruleId);
    Q_INVOKABLE QStringList globalRuleLines();
    Q_INVOKABLE QStringList profileRuleLines();
    // The lines of the current profile's set-up inputs, once they are computed.
    Q_INVOKABLE QStringList setUpInputLines();
    int quotaRefreshes() const { return m_quotaRefreshes; }
    // The state container behind the screens; valid once started.
    Store& store() { return m_app->store(); }
    // What the profile screens do; valid once started.
    ProfilesActions& profilesActions() { return *m_profilesActions; }

Q_SIGNALS:
    void quotaRefreshed();

private:
    QString recordPath() const;

    // First: the paths of the process and of the core lie in it.
    TempHome m_home;
    StandinLink m_link;
    std::unique_ptr<AppComposition> m_app;
    std::unique_ptr<MonitorLinks> m_links;
    std::unique_ptr<ProfilesScreenOperations> m_profilesActions;
    std::unique_ptr<ProfileScreenLinks> m_profileLinks;
    std::unique_ptr<EditorLinks> m_editorLinks;
    std::unique_ptr<SettingsLinks> m_settingsLinks;
    QStringList m_openedLinks;
    FakeInterfaceBridge m_bridge;
    FakePicker m_picker;
    QObject m_view;
    QTcpServer m_destination;
    std::vector<std::unique_ptr<QTcpSocket>> m_connections;
    int m_quotaRefreshes = 0;
};

} // namespace nelmo::test

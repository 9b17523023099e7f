#pragma once

// The window, exit, stored data and platform readings of the controller's system operations, held in
// plain fields a test sets and reads.

#include "controller/system_host.h"
#include "desktop/window_control.h"
#include "storage/database/database.h"
#include "storage/preferences.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace nelmo::test {

class FakeWindow : public WindowControl {
public:
    bool visible = false;
    int shows = 0;
    int hides = 0;

    void show() override {
        visible = true;
        ++shows;
    }
    void hide() override {
        visible = false;
        ++hides;
    }
    bool isVisible() const override { return visible; }
};

class FakeSystemHost : public SystemHost {
public:
    // The stored data at the given paths.
    FakeSystemHost(const QString& preferencesPath, const QString& databasePath)
        : m_preferences(std::make_unique<Preferences>(preferencesPath))
        , m_database(std::make_unique<Database>(databasePath)) {}

    FakeWindow windowControl;
    bool hasWindow = true;
    int exits = 0;
    int sessionsForgotten = 0;
    // The exit fails with this error after it is counted; none when empty.
    QString exitFailure;
    Brightness platformBrightness = Brightness::dark;
    QString address = QStringLiteral("192.168.1.20");
    bool tray = true;

    WindowControl* window() override { return hasWindow ? &windowControl : nullptr; }
    QCoro::Task<void> exit() override {
        ++exits;
        if (!exitFailure.isEmpty()) {
            throw std::runtime_error(exitFailure.toStdString());
        }
        co_return;
    }
    Preferences& preferences() override { return *m_preferences; }
    Database& database() override { return *m_database; }
    // As a session store does whose keyring cannot be cleared now: the sign-out is marked in the file.
    void forgetSession() override {
        ++sessionsForgotten;
        m_preferences->setAirportAuthState(std::nullopt, true);
    }
    Brightness brightness() const override { return platformBrightness; }
    QString localIpAddress() const override { return address; }
    bool trayAvailable() const override { return tray; }

    // Reads the preferences file again, as the next start would.
    void reopenPreferences() { m_preferences = std::make_unique<Preferences>(m_preferences->path()); }

private:
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Database> m_database;
};

} // namespace nelmo::test

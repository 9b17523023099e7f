#pragma once

// The world a test of the whole program runs the built program in: a temporary home, for this process and
// the program alike; the stand-in core beside the program, its record in the home; as the test asks, the
// stand-in panel in this process, a private session bus and a private X display. The program's window is
// reached as a user of a screen reader reaches it, through the hooks' files in the home (ProgramWindow),
// and on the display through real keys.

#include "models/config.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/xvfb_display.h"

#include <QPoint>
#include <QProcessEnvironment>
#include <optional>

namespace nelmo::test {

// Where a run of the program draws its window.
enum class ProgramScreen {
    offscreen,
    // The world's private X display: keys typed there reach the program as a user's, the desktop's key
    // grabs and clipboard work.
    display,
};

struct ProgramWorldParts {
    // The stand-in panel's data (`NELMO_PANEL_BASES` points the program at it); none: no panel.
    std::optional<standin_panel::PanelData> panel;
    // A private session bus: the program never reaches the desktop's keyring or tray.
    bool sessionBus = false;
    // Where the runs draw unless launched elsewhere.
    ProgramScreen screen = ProgramScreen::offscreen;
    // A private X display although the runs draw offscreen unless launched on it.
    bool display = false;
    // The time a step may take before the test gives up on it.
    int stepLimitMs = kProgramLimitMs;
};

class ProgramWorld {
public:
    explicit ProgramWorld(ProgramWorldParts parts = {});
    ~ProgramWorld();
    ProgramWorld(const ProgramWorld&) = delete;
    ProgramWorld& operator=(const ProgramWorld&) = delete;

    // The home.
    QString homePath(const QString& relative) const { return m_home.filePath(relative); }
    // Every run from here on starts as the first on this machine: the running program ended, the
    // program's home and the desktop's settings emptied, the record and the hooks' files gone.
    void freshStart();
    // A configuration that keeps the program to this machine: the dashboard asks no public address of
    // the internet, the proxy port is free.
    static Config quietConfig();
    // The stored test profile (tests/data/core/profile.yaml) under `id` as the current one, `config`
    // saved with it; `url` makes it a subscription's. False when a file cannot be written.
    bool storeProfile(qint64 id, const Config& config, const QString& url = {}) const;
    // A live session of the account at the stand-in panel, stored where the program looks for it on start
    // (the preferences, as without a keyring); its token.
    QString storeSessionOf(const QString& email = QStringLiteral("demo@example.com"));

    // The parts asked for.
    StandinPanelFixture& panel() { return *m_panel; }
    const SessionBus& bus() const { return *m_bus; }
    const XvfbDisplay& display() const { return *m_display; }

    // The environment of a whole-program run (ProgramWindow::environment) with the parts and the screen.
    QProcessEnvironment environment(ProgramScreen screen) const;
    QProcessEnvironment environment() const { return environment(m_screen); }

    // A run of the program, with fresh hooks' files; a run still going is ended first. The world ends
    // the last run when it goes.
    ProgramLaunch& launch(const QProcessEnvironment& environment);
    ProgramLaunch& launch(ProgramScreen screen) { return launch(environment(screen)); }
    ProgramLaunch& launch() { return launch(environment()); }
    ProgramLaunch& program() { return *m_program; }
    // Asks the running program to end, as the session's end does; true once it has, within a step.
    bool stop();
    // Kills the running program, if any.
    void end() { m_program.reset(); }

    // The stand-in core's record.
    QString recordPath() const { return homePath(QStringLiteral("record.jsonl")); }
    QStringList recordedMethods() const;
    // Whether the core is asked `method`, within a step.
    bool waitForCall(const QString& method) const;

    // The window, through its accessible tree and its lines of actions.
    QString tree() const { return m_window.tree(); }
    bool shows(const QString& text) const { return m_window.shows(text); }
    bool waitToShow(const QString& text, std::optional<int> limitMs = {}) const;
    bool waitToHide(const QString& text, std::optional<int> limitMs = {}) const;
    // The focused element's line of the tree ("Role: name ... [focused]"), without its indent: the last
    // line so marked, as a list or page that holds the focused control counts as focused too.
    QString focused() const;
    // One line for the hook: "press Name", "press Role:Name", "type Name<tab>text" or "open PageKey".
    void act(const QString& line) const { m_window.act(line); }
    void press(const QString& name) const { act(QStringLiteral("press ") + name); }
    void type(const QString& name, const QString& text) const {
        act(QStringLiteral("type ") + name + u'\t' + text);
    }
    // The addresses the program handed to the browser.
    QStringList openedLinks() const { return m_window.openedLinks(); }

    // On the display: keys pressed and text typed as a user does.
    bool key(const QString& keys) const;
    bool typeText(const QString& text) const;
    bool windowShown() const;
    // The window takes the keyboard, as after a click on its title in a desktop.
    bool focusWindow() const;
    // The pointer moved to `at` in the window and the mouse button `button` (X's numbering: 1 the left,
    // 8 the back button) clicked there.
    bool clickInWindow(QPoint at, int button) const;
    // Presses the keys until the element whose line starts with `start` has the focus, within the tab
    // stops any page has; the focused lines passed on the way go to `passed` when given.
    bool keyUntilFocused(const QString& keys, const QString& start, QStringList* passed = nullptr) const;

private:
    const ProgramScreen m_screen;
    const int m_stepLimitMs;
    // First: the home of this process and of all it starts.
    TempHome m_home;
    std::optional<StandinPanelFixture> m_panel;
    std::optional<SessionBus> m_bus;
    std::optional<XvfbDisplay> m_display;
    ProgramWindow m_window{m_home.path()};
    // Last: the program goes before the parts it uses.
    std::optional<ProgramLaunch> m_program;
};

} // namespace nelmo::test

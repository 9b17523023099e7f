#include "support/program_world.h"

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/standin_record.h"
#include "support/stored_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>

namespace nelmo::test {

namespace {

// Tab stops passed at most to reach a control: more than any page has.
constexpr int kTabStopLimit = 40;
// How long one key takes to show in the tree on a busy machine.
constexpr int kKeyLimitMs = 5000;

// xdotool runs chained commands on the windows a search finds, so focusWindow() and
// clickInWindow() append theirs to this one. The anchors keep out windows whose title merely
// contains the name.
const QStringList kProgramWindowSearch{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QStringLiteral("^NELMO$")};

} // namespace

ProgramWorld::ProgramWorld(ProgramWorldParts parts)
    : m_screen(parts.screen)
    , m_stepLimitMs(parts.stepLimitMs) {
    if (parts.panel) {
        m_panel.emplace(std::move(*parts.panel));
    }
    if (parts.sessionBus) {
        m_bus.emplace();
    }
    // Running on the display implies having one, because environment() reads its name; asking for
    // the display alone still allows an offscreen run beside it.
    if (parts.display || parts.screen == ProgramScreen::display) {
        m_display.emplace();
    }
}

ProgramWorld::~ProgramWorld() = default;

void ProgramWorld::freshStart() {
    // The program ends first, so that it cannot write into the folders while they are emptied.
    end();
    emptyFolder(AppPath::instance().homeDirPath());
    QDir(homePath(QStringLiteral(".config"))).removeRecursively();
    QFile::remove(recordPath());
    QFile::remove(m_window.openedLinksPath());
    m_window.clear();
}

Config ProgramWorld::quietConfig() {
    Config config;
    config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
    config.patchClashConfig.mixedPort = freePort();
    return config;
}

bool ProgramWorld::storeProfile(qint64 id, const Config& config, const QString& url) const {
    return storeCurrentProfile(AppPath::instance().homeDirPath(), id,
                               readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config,
                               url);
}

QString ProgramWorld::storeSessionOf(const QString& email) {
    const QString token = panel().signIn(email);
    Preferences(AppPath::instance().sharedPreferencesPath()).setAirportAuthData(token);
    return token;
}

QProcessEnvironment ProgramWorld::environment(ProgramScreen screen) const {
    QProcessEnvironment environment = m_window.environment(recordPath());
    if (m_panel) {
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel->base());
    }
    if (m_bus) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
    }
    // Undoes the offscreen defaults of ProgramWindow, which also removed DISPLAY. The world must
    // have been made with a display.
    if (screen == ProgramScreen::display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display->name()));
        // No desktop's own ways in between: key grabs and settings are the X server's.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    }
    return environment;
}

// The old run ends before the files are cleared; otherwise it could write its tree again and a
// wait would match stale text. The reference holds until the next launch replaces the object.
ProgramLaunch& ProgramWorld::launch(const QProcessEnvironment& environment) {
    end();
    m_window.clear();
    return m_program.emplace(environment);
}

bool ProgramWorld::stop() {
    program().terminate();
    return program().process().waitForFinished(m_stepLimitMs);
}

QStringList ProgramWorld::recordedMethods() const {
    // Qualified because the member of the same name hides the free function.
    return test::recordedMethods(recordPath());
}

bool ProgramWorld::waitForCall(const QString& method) const {
    return waitUntil([&] { return recordedMethods().contains(method); }, m_stepLimitMs);
}

bool ProgramWorld::waitToShow(const QString& text, std::optional<int> limitMs) const {
    return m_window.waitToShow(text, limitMs.value_or(m_stepLimitMs));
}

// Succeeds at once when the text has not appeared yet, so wait for it to show first where its
// going matters.
bool ProgramWorld::waitToHide(const QString& text, std::optional<int> limitMs) const {
    return waitUntil([&] { return !shows(text); }, limitMs.value_or(m_stepLimitMs));
}

// The trimmed tree line, marker included; the last one if several carry it, empty if none does.
QString ProgramWorld::focused() const {
    QString found;
    for (const QString& line : tree().split(u'\n')) {
        if (line.contains(QStringLiteral("[focused]"))) {
            found = line.trimmed();
        }
    }
    return found;
}

bool ProgramWorld::key(const QString& keys) const {
    return display().xdotool({QStringLiteral("key"), keys});
}

bool ProgramWorld::typeText(const QString& text) const {
    return display().xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool ProgramWorld::windowShown() const {
    return display().xdotool(kProgramWindowSearch);
}

bool ProgramWorld::focusWindow() const {
    return display().xdotool(kProgramWindowSearch +
                             QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync")});
}

bool ProgramWorld::clickInWindow(QPoint at, int button) const {
    return display().xdotool(kProgramWindowSearch +
                             QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"),
                                         QStringLiteral("%1"), QString::number(at.x()),
                                         QString::number(at.y()), QStringLiteral("click"),
                                         QString::number(button)});
}

// Looks before it presses, so a control already focused costs no key. `passed` receives the
// starting stop and the matching one too.
bool ProgramWorld::keyUntilFocused(const QString& keys, const QString& start, QStringList* passed) const {
    for (int step = 0; step < kTabStopLimit; ++step) {
        const QString before = focused();
        if (passed) {
            passed->append(before);
        }
        if (before.startsWith(start)) {
            return true;
        }
        if (!key(keys)) {
            return false;
        }
        // Without this wait the next round could read the old focus and press once too often. A
        // timeout is not a failure: if focus never moves, 40 rounds of 5 s take about 200 s.
        waitUntil([&] { return focused() != before; }, kKeyLimitMs);
    }
    // The last press of the loop has not been looked at yet.
    return focused().startsWith(start);
}

} // namespace nelmo::test

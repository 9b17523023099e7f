#pragma once

// The built program's window as its tests reach it: the accessible tree it writes (NELMO_ACCESSIBLE_TREE)
// and the lines of actions it carries out (NELMO_ACCESSIBLE_ACTIONS), both files in the test's home, and
// the environment of a run that writes them, offscreen and out of the desktop's reach. The tests of the
// whole program reach it through their ProgramWorld (support/program_world.h).

#include "support/file_contents.h"
#include "support/wait.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

namespace nelmo::test {

// How long a whole-program test waits for the program to show what a step leads to.
inline constexpr int kProgramLimitMs = 30000;

class ProgramWindow {
public:
    explicit ProgramWindow(const QString& folder)
        : m_folder(folder) {}

    QString treePath() const { return m_folder + QStringLiteral("/tree.txt"); }
    // The addresses the program handed to the browser, one a line (tests/support/bin/xdg-open).
    QString openedLinksPath() const { return m_folder + QStringLiteral("/opened-links.txt"); }
    QStringList openedLinks() const {
        return QString::fromUtf8(readFile(openedLinksPath())).split(u'\n', Qt::SkipEmptyParts);
    }
    QString actionsPath() const { return m_folder + QStringLiteral("/actions.txt"); }
    QString tree() const { return QString::fromUtf8(readFile(treePath())); }
    bool shows(const QString& text) const { return tree().contains(text); }
    bool waitToShow(const QString& text, int limitMs) const {
        return waitUntil([&] { return shows(text); }, limitMs);
    }
    // One line for the hook: "press Name", "press Role:Name" or "type Name<tab>text".
    void act(const QString& line) const {
        QFile file(actionsPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write(line.toUtf8() + '\n');
    }
    // A run begins with a fresh tree and no lines left from the run before.
    void clear() const {
        QFile::remove(treePath());
        QFile::remove(actionsPath());
    }

    // The system's environment with the hooks' files and the stand-in core's record; no X display for key
    // grabs, the desktop's proxy settings written to memory only, and links opened by the stub browser
    // (which pays the stand-in panel's payment pages) instead of the desktop's.
    QProcessEnvironment environment(const QString& recordPath) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("NELMO_ACCESSIBLE_TREE"), treePath());
        environment.insert(QStringLiteral("NELMO_ACCESSIBLE_ACTIONS"), actionsPath());
        environment.insert(QStringLiteral("NELMO_STANDIN_RECORD"), recordPath);
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.insert(QStringLiteral("PATH"), QStringLiteral(NELMO_SOURCE_DIR "/tests/support/bin:") +
                                                       environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("NELMO_OPENED_LINKS"), openedLinksPath());
        environment.remove(QStringLiteral("BROWSER"));
        return environment;
    }

private:
    QString m_folder;
};

} // namespace nelmo::test

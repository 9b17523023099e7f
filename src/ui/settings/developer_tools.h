#pragma once

// The developer page's actions: a test status message, a burst of test log lines, the core's forced
// crash (pre-release runs only), clearing all data and pruning orphan files. The two that cannot be
// undone ask first; only Confirm goes on.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct SettingsLinks;

class DeveloperTools : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Whether the crash test is offered: only in a pre-release run.
    Q_PROPERTY(bool offersCrashTest READ offersCrashTest CONSTANT)

public:
    static constexpr int testLogLines = 1000;

    // Over the installed links.
    explicit DeveloperTools(QObject* parent = nullptr);
    // The links must outlive the tools.
    explicit DeveloperTools(const SettingsLinks& links, QObject* parent = nullptr);

    bool offersCrashTest() const;

    // "This is a message." in the status-message queue.
    Q_INVOKABLE void messageTest() const;
    // 1000 info lines "[i]" and a random text, added to the log list as one change.
    Q_INVOKABLE void logsTest() const;
    // Asks, then has the core crash without waiting for it.
    Q_INVOKABLE void crashTest() const;
    // Asks, then deletes all stored data and exits.
    Q_INVOKABLE void clearData() const;
    // Has the core delete the files no profile or script owns; its failure is only logged.
    Q_INVOKABLE void pruneCache() const;

private:
    const SettingsLinks& m_links;
};

} // namespace nelmo

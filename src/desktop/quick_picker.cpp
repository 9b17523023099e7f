/*
 * Turns a dialog request into an awaited answer: ask stores a OneShot in m_pending, emits the
 * signal for the dialog and waits until answer, cancel or the destructor settles it. A set
 * m_pending marks a dialog as open, so a second request gets nullopt and emits nothing.
 * setInstalled keeps m_installed and the process-wide picker in step.
 */
#include "desktop/quick_picker.h"

#include <QDir>

namespace nelmo {

QuickPicker::QuickPicker(QObject* parent)
    : QObject(parent) {}

QuickPicker::~QuickPicker() {
    settle(std::nullopt);
    setInstalled(false);
}

QCoro::Task<std::optional<QString>> QuickPicker::chooseSavePath(QString fileName, QString folder) {
    return ask([this, fileName, folder] { Q_EMIT saveRequested(fileName, QUrl::fromLocalFile(folder)); });
}

QCoro::Task<std::optional<QString>> QuickPicker::chooseOpenPath(QString folder) {
    return ask([this, folder] { Q_EMIT openRequested(QUrl::fromLocalFile(folder)); });
}

void QuickPicker::setInstalled(bool installed) {
    if (installed == m_installed) {
        return;
    }
    m_installed = installed;
    installPicker(installed ? this : nullptr);
    Q_EMIT installedChanged();
}

void QuickPicker::answer(const QUrl& file) {
    if (file.isLocalFile()) {
        settle(file.toLocalFile());
    } else if (file.scheme().isEmpty() && QDir::isAbsolutePath(file.path())) {
        // The dialog of Qt 6.4 gives a typed file name as a bare path.
        settle(file.path());
    } else {
        settle(std::nullopt);
    }
}

void QuickPicker::cancel() {
    settle(std::nullopt);
}

QCoro::Task<std::optional<QString>> QuickPicker::ask(std::function<void()> request) {
    if (m_pending) {
        co_return std::nullopt;
    }
    const OneShot<std::optional<QString>> chosen;
    // Set before the request goes out, so a handler that answers inside the signal already finds
    // something to settle.
    m_pending = chosen;
    request();
    auto waiting = chosen.wait();
    const std::optional<std::optional<QString>> path = co_await waiting;
    co_return path ? *path : std::nullopt;
}

void QuickPicker::settle(std::optional<QString> path) {
    if (!m_pending) {
        return;
    }
    const OneShot<std::optional<QString>> pending = *m_pending;
    // Cleared before resolving, so a waiter that resumes from here can ask again.
    m_pending.reset();
    pending.resolve(std::move(path));
}

} // namespace nelmo

#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <initializer_list>
#include <memory>

namespace nelmo {

// Turns the given process signals into a clean QCoreApplication::quit() on the event loop: the signal
// handler only writes a byte into a socket pair, which is async-signal-safe.
class UnixSignalQuit : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalQuit(std::initializer_list<int> signals, QObject* parent = nullptr);
    ~UnixSignalQuit() override;

Q_SIGNALS:
    void received(int signal);

private:
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<int> m_signals;
};

} // namespace nelmo

#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <initializer_list>
#include <memory>

namespace nelmo {

// Turns the given process signals into a Qt signal on the event loop, where any work may follow: the
// signal handler only writes a byte into a socket pair, which is async-signal-safe. The signals keep
// their default action again once the object goes.
class UnixSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalNotifier(std::initializer_list<int> signals, QObject* parent = nullptr);
    ~UnixSignalNotifier() override;

Q_SIGNALS:
    void received(int signal);

private:
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<int> m_signals;
};

} // namespace nelmo

#pragma once

// How a second launch reaches the running instance: the instance that holds the single-instance lock
// listens on a socket beside it, and a later launch asks there for the window to be shown before it
// ends. A launch asks one short line and goes, so the socket keeps a few connections at once, drops
// one whose line grows past a request's length and one that stays silent.

#include <QLocalServer>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>

namespace nelmo {

class InstanceActivation : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int connections = 8;
        qsizetype lineBytes = 64;
        std::chrono::milliseconds idle{5000};
    };

    explicit InstanceActivation(QObject* parent = nullptr)
        : InstanceActivation(Limits{}, parent) {}
    explicit InstanceActivation(Limits limits, QObject* parent = nullptr);

    // Listens at `path`, owner-only. Only the holder of the lock may call it: a socket file left by a
    // crashed instance is replaced. False when the socket cannot be made.
    bool listen(const QString& path);
    // Stops listening and removes the socket file.
    void close();

    // Asks the instance listening at `path` to show its window and waits (blocking) for it to confirm,
    // at most `timeout`. False when no instance answered.
    static bool requestShow(const QString& path, std::chrono::milliseconds timeout);

Q_SIGNALS:
    // A later launch asked for the window.
    void showRequested();

private:
    void accept(QLocalSocket* socket);
    void answer(QLocalSocket* socket);
    void drop(QLocalSocket* socket);

    Limits m_limits;
    // Before the server, whose connections it names.
    QSet<QLocalSocket*> m_open;
    QLocalServer m_server;
};

} // namespace nelmo

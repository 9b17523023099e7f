/*
 * Carries a signal number from the handler to the event loop: onSignal writes it as one byte into
 * one end of a socket pair, the notifier wakes on the other end and received() is emitted with it.
 */
#include "common/unix_signal_notifier.h"

#include <sys/socket.h>
#include <unistd.h>

namespace nelmo {

namespace {

// A handler gets no object, so the write end sits at file scope and serves one notifier at a time.
int g_writeFd = -1;

void onSignal(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(g_writeFd, &byte, 1);
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(std::initializer_list<int> signals, QObject* parent)
    : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds) != 0) {
        qWarning("[APP] could not create the signal socket pair");
        return;
    }
    g_writeFd = m_fds[0];
    m_notifier = std::make_unique<QSocketNotifier>(m_fds[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(m_fds[1], &byte, 1) == 1) {
            Q_EMIT received(byte);
        }
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : signals) {
        ::sigaction(signal, &action, nullptr);
        m_signals.append(signal);
    }
}

UnixSignalNotifier::~UnixSignalNotifier() {
    // The handlers go first, so that no signal writes to a closed descriptor.
    for (const int signal : std::as_const(m_signals)) {
        ::signal(signal, SIG_DFL);
    }
    m_notifier.reset();
    g_writeFd = -1;
    for (int& fd : m_fds) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

} // namespace nelmo

#include "core/service/core_process.h"

#include "core/core_errors.h"

namespace nelmo {

CoreProcess::CoreProcess(std::chrono::milliseconds killGrace, QObject* parent)
    : QObject(parent) {
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(killGrace);
    connect(&m_killTimer, &QTimer::timeout, this, [this] { m_process.kill(); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            [this] { forward(m_standardOutput, m_process.readAllStandardOutput()); });
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { forward(m_standardError, m_process.readAllStandardError()); });
    connect(&m_process, &QProcess::finished, this, [this] {
        m_killTimer.stop();
        m_ended.resolve(true);
        if (m_stopping) {
            deleteLater();
        }
    });
}

CoreProcess::~CoreProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        // Only reached when the owner goes away with the program still running: never leave it behind.
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QCoro::Task<void> CoreProcess::start(QString program, QStringList arguments) {
    const OneShot<bool> launched;
    const auto onStarted =
        connect(&m_process, &QProcess::started, this, [launched] { launched.resolve(true); });
    const auto onError =
        connect(&m_process, &QProcess::errorOccurred, this, [launched](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                launched.resolve(false);
            }
        });
    m_process.start(program, arguments);
    auto starting = launched.wait();
    const bool started = (co_await starting).value_or(false);
    disconnect(onStarted);
    disconnect(onError);
    if (!started) {
        throw CoreLinkError(
            QStringLiteral("Cannot start the core %1: %2").arg(program, m_process.errorString()));
    }
}

void CoreProcess::stop() {
    m_stopping = true;
    if (m_process.state() == QProcess::NotRunning) {
        deleteLater();
        return;
    }
    m_process.terminate();
    m_killTimer.start();
}

void CoreProcess::forward(Utf8Chunks& stream, const QByteArray& chunk) {
    const std::optional<QString> text = stream.feed(chunk);
    if (text && !text->isEmpty()) {
        Q_EMIT output(*text);
    }
}

} // namespace nelmo

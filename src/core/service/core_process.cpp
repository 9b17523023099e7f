/*
 * Runs one child program through QProcess and turns its signals into text and a final result. Each
 * output stream has its own decoder, and both then feed one shared tail and the `output` signal.
 * The `finished` handler cancels a pending kill, resolves the end and, after a stop, schedules
 * deletion. A caller therefore must not count on the object outliving `stop`.
 */
#include "core/service/core_process.h"

#include "core/core_errors.h"

#include <cstring>

namespace nelmo {

namespace {

// Enough of the output to hold the program's last complaint.
constexpr qsizetype kLastOutputLength = 1000;

} // namespace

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
        // Without a stop the object stays, so its owner can still read the exit description and
        // last output.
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
            // Other errors, such as a crash, leave `launched` alone; a program that ran reports
            // its end through `finished`.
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
        // No `finished` will follow here, either because it already came or because the launch
        // failed, so deletion is scheduled directly.
        deleteLater();
        return;
    }
    m_process.terminate();
    m_killTimer.start();
}

QString CoreProcess::exitDescription() const {
    if (m_process.exitStatus() == QProcess::CrashExit) {
        // For a crashed program on Unix, QProcess gives the signal number as the exit code.
        const int signal = m_process.exitCode();
        return QStringLiteral("signal %1, %2").arg(signal).arg(QString::fromLocal8Bit(::strsignal(signal)));
    }
    return QStringLiteral("exit code %1").arg(m_process.exitCode());
}

void CoreProcess::forward(Utf8Chunks& stream, const QByteArray& chunk) {
    const std::optional<QString> text = stream.feed(chunk);
    if (text && !text->isEmpty()) {
        keepLastOutput(*text);
        Q_EMIT output(*text);
    }
}

void CoreProcess::keepLastOutput(const QString& text) {
    // Keeps the newest text: 990 kept characters plus 30 new ones make 1020, so the oldest 20 go.
    m_lastOutput = (m_lastOutput + text).right(kLastOutputLength);
    // The cut may have taken the first half of a character written as a surrogate pair.
    if (!m_lastOutput.isEmpty() && m_lastOutput.front().isLowSurrogate()) {
        m_lastOutput.remove(0, 1);
    }
}

} // namespace nelmo

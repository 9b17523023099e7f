// nelmo_test_core_peer <socket path>
//
// Behaviour from NELMO_TEST_PEER, a comma-separated list of flags:
//   neverConnect  stay alive without connecting
//   connectTwice  open a second connection after the first and answer on both
//   silent        read requests but never answer
//   ignoreTerm    survive SIGTERM (only SIGKILL ends it)
//   stayAfterEnd  keep running when the link's input ends (only a signal ends it)
//   chunks        write "ab", "cd" and an invalid UTF-8 chunk to standard output before connecting,
//                 each one only once the reader has taken the one before
//   exitAtOnce    write "cannot read the profile" to standard error and exit with code 3, unconnected
//   killedAtOnce  end by SIGKILL before connecting
// NELMO_TEST_PEER_RECORD names a file that gets "SIGTERM" when that signal arrives.
//
// Every other request is answered with its own method, id and data, so a test sees what was sent.
// Two methods act instead: "message" with {"raw": [texts]} writes the texts as they are (framing tests),
// each "%ID%" in them replaced by the request's id, and then answers; "crash" aborts the process at once.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QByteArray g_recordPath;
QLocalSocket* g_latest = nullptr;

void onTerm(int) {
    if (!g_recordPath.isEmpty()) {
        const int fd = ::open(g_recordPath.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            const char text[] = "SIGTERM\n";
            [[maybe_unused]] const auto written = ::write(fd, text, sizeof(text) - 1);
            ::close(fd);
        }
    }
    _exit(0);
}

void answer(QLocalSocket* socket, const QByteArray& line, bool silent) {
    const QJsonObject request = QJsonDocument::fromJson(line).object();
    const QString method = request.value(QStringLiteral("method")).toString();
    if (method == QStringLiteral("crash")) {
        std::abort();
    }
    if (method == QStringLiteral("message")) {
        const QJsonArray raw =
            request.value(QStringLiteral("data")).toObject().value(QStringLiteral("raw")).toArray();
        const QString id = request.value(QStringLiteral("id")).toString();
        for (const auto& text : raw) {
            socket->write(text.toString().replace(QStringLiteral("%ID%"), id).toUtf8());
        }
    }
    if (silent) {
        return;
    }
    QJsonObject reply{{QStringLiteral("method"), method},
                      {QStringLiteral("data"), request.value(QStringLiteral("data"))},
                      {QStringLiteral("id"), request.value(QStringLiteral("id"))}};
    socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    socket->flush();
}

// Waits until the reader has taken everything written to standard output, so that the next write
// reaches it as a read of its own however late the reader runs; bounded, in case nobody reads.
void waitUntilOutputTaken() {
    for (int attempt = 0; attempt < 10'000; ++attempt) {
        int unread = 0;
        if (::ioctl(STDOUT_FILENO, FIONREAD, &unread) != 0 || unread == 0) {
            return;
        }
        QThread::msleep(1);
    }
}

QLocalSocket* connectTo(const QString& path, bool silent, bool stayAfterEnd) {
    auto* socket = new QLocalSocket(qApp);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, silent] {
        while (socket->canReadLine()) {
            answer(socket, socket->readLine().trimmed(), silent);
        }
    });
    // The end of input on the newest connection ends the peer, like a core whose link is closed.
    QObject::connect(socket, &QLocalSocket::disconnected, qApp, [socket, stayAfterEnd] {
        if (socket == g_latest && !stayAfterEnd) {
            QCoreApplication::exit(0);
        }
    });
    g_latest = socket;
    socket->connectToServer(path);
    if (!socket->waitForConnected(5000)) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(path));
        std::exit(2);
    }
    return socket;
}

} // namespace

int main(int argc, char* argv[]) {
    // The signal is handled before anything else, so that a stop soon after the launch is still noted.
    const QStringList flags = qEnvironmentVariable("NELMO_TEST_PEER").split(u',', Qt::SkipEmptyParts);
    g_recordPath = qgetenv("NELMO_TEST_PEER_RECORD");
    std::signal(SIGTERM, flags.contains(QStringLiteral("ignoreTerm")) ? SIG_IGN : onTerm);
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: nelmo_test_core_peer <socket path>\n");
        return 64;
    }

    if (flags.contains(QStringLiteral("chunks"))) {
        for (const QByteArray& chunk : {QByteArray("ab"), QByteArray("cd"), QByteArray("\xff\xfe")}) {
            std::fwrite(chunk.constData(), 1, std::size_t(chunk.size()), stdout);
            std::fflush(stdout);
            waitUntilOutputTaken();
        }
    }
    if (flags.contains(QStringLiteral("exitAtOnce"))) {
        std::fputs("cannot read the profile\n", stderr);
        return 3;
    }
    if (flags.contains(QStringLiteral("killedAtOnce"))) {
        std::raise(SIGKILL);
    }
    if (flags.contains(QStringLiteral("neverConnect"))) {
        return app.exec();
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool silent = flags.contains(QStringLiteral("silent"));
    const bool stayAfterEnd = flags.contains(QStringLiteral("stayAfterEnd"));
    connectTo(path, silent, stayAfterEnd);
    if (flags.contains(QStringLiteral("connectTwice"))) {
        QTimer::singleShot(100, &app,
                           [path, silent, stayAfterEnd] { connectTo(path, silent, stayAfterEnd); });
    }
    return app.exec();
}

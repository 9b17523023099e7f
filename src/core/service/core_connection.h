#pragma once

#include "core/service/background_reply_reader.h"
#include "core/service/one_shot.h"

#include <QLocalSocket>

namespace nelmo {

// One accepted connection of the core: reads the byte stream on its thread, a bounded step per turn of
// its event loop, and hands the bytes to a BackgroundReplyReader, which frames them into lines (LF, CRLF
// or lone CR), trims, checks and parses each one off this thread; what the lines give comes back here, in
// order, to `onLine`. A line longer than `maxLineBytes` is a core gone wrong: the connection reports it as
// `misbehaved` and closes. While the reader is behind, the socket is not read (the core waits). `ended`
// resolves, and `streamEnded` is sent, once the peer's side of the stream has ended and all of it has been
// read.
class CoreConnection : public QObject {
    Q_OBJECT
public:
    using LineHandler = std::function<void(ReadLine)>;

    // Takes ownership of the socket.
    CoreConnection(QLocalSocket* socket, LineHandler onLine, qsizetype maxLineBytes = kMaxCoreLineBytes,
                   QObject* parent = nullptr);

    void write(const QByteArray& line);
    // Closes only our sending side: the peer sees the end of its input and the rest of its output can
    // still be read until it closes its side.
    void closeForWriting();
    // Closes both sides at once.
    void abort();

    OneShot<bool> ended() const { return m_ended; }

Q_SIGNALS:
    // Sent once, with a sentence that can be shown, before the connection closes because of it.
    void misbehaved(const QString& reason);
    void streamEnded();

private:
    void readAvailable();
    void finishReading();
    void take(ReadBatch batch);

    QLocalSocket* m_socket;
    LineHandler m_onLine;
    qsizetype m_maxLineBytes;
    BackgroundReplyReader m_reader;
    bool m_finishing = false;
    // A read of what is left is queued behind the events that wait.
    bool m_readQueued = false;
    OneShot<bool> m_ended;
};

} // namespace nelmo

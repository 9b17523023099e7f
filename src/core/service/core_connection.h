#pragma once

#include "core/service/background_reply_reader.h"
#include "core/service/one_shot.h"

#include <QLocalSocket>
#include <deque>

namespace nelmo {

// One accepted connection of the core: reads the byte stream on its thread, a bounded step per turn of
// its event loop, and hands the bytes to a BackgroundReplyReader, which frames them into lines (LF, CRLF
// or lone CR), trims, checks and parses each one off this thread; what the lines give comes back here, in
// order, to `onLine`, at most kLinesPerTurn lines in one turn of the event loop. A line longer than
// `maxLineBytes` is a core gone wrong: the connection reports it as `misbehaved` and closes. While the
// reader is behind, or lines wait for their turn, nothing more is read from the socket (the core waits).
// `ended` resolves, and `streamEnded` is sent, once the peer's side of the stream has ended and all of it has
// been read and handed on.
class CoreConnection : public QObject {
    Q_OBJECT
public:
    using LineHandler = std::function<void(ReadLine)>;

    // Each answer resumes the request that waits for it in an event of its own, and all the events
    // posted in one turn run together in the next: a burst of answers handed on at once (the delay
    // tests of a group, answered together) held the window for tens of milliseconds.
    static constexpr qsizetype kLinesPerTurn = 16;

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
    void queueHandOn();
    void handOnWaiting();

    QLocalSocket* m_socket;
    LineHandler m_onLine;
    qsizetype m_maxLineBytes;
    BackgroundReplyReader m_reader;
    // Read and not yet handed on, with what the reader said after the last of them.
    std::deque<ReadLine> m_waiting;
    bool m_overflowed = false;
    bool m_streamDone = false;
    bool m_handOnQueued = false;
    bool m_finishing = false;
    // A read of what is left is queued behind the events that wait.
    bool m_readQueued = false;
    OneShot<bool> m_ended;
};

} // namespace nelmo

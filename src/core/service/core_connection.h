#pragma once

#include "core/service/line_splitter.h"
#include "core/service/one_shot.h"

#include <QLocalSocket>

namespace nelmo {

// One accepted connection of the core: reads the byte stream, frames it into lines (LF, CRLF or lone
// CR), decodes each line strictly as UTF-8 and hands on the trimmed, non-empty ones. Lines that are not
// valid UTF-8 are dropped. A line longer than `maxLineBytes` is a core gone wrong: the connection
// reports it as `misbehaved` and closes. `ended` resolves when the peer's side of the stream has ended.
class CoreConnection : public QObject {
    Q_OBJECT
public:
    // Takes ownership of the socket.
    explicit CoreConnection(QLocalSocket* socket, qsizetype maxLineBytes = kMaxCoreLineBytes,
                            QObject* parent = nullptr);

    void write(const QByteArray& line);
    // Closes only our sending side: the peer sees the end of its input and the rest of its output can
    // still be read until it closes its side.
    void closeForWriting();
    // Closes both sides at once.
    void abort();

    OneShot<bool> ended() const { return m_ended; }

Q_SIGNALS:
    void lineReceived(const QString& line);
    // Sent once, with a sentence that can be shown, before the connection closes because of it.
    void misbehaved(const QString& reason);
    void streamEnded();

private:
    void readAvailable();
    void take(QByteArrayView bytes);
    void emitLines(const QList<QByteArray>& lines);
    void finish();

    QLocalSocket* m_socket;
    LineSplitter m_splitter;
    OneShot<bool> m_ended;
};

} // namespace nelmo

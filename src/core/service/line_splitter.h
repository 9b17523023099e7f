#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace nelmo {

// Cuts a byte stream into lines at LF, CRLF or a lone CR, without the terminators. Works on bytes:
// UTF-8 sequences never contain CR or LF, so a line boundary is never inside a character. A CR that
// ends a chunk is held back until the next byte tells CRLF from a lone CR.
class LineSplitter {
public:
    // Appends a chunk; gives the lines it completed, in order.
    QList<QByteArray> feed(QByteArrayView chunk);
    // The end of the stream: gives the unterminated rest as a last line, if any.
    QList<QByteArray> finish();

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_pendingCr = false;
};

} // namespace nelmo

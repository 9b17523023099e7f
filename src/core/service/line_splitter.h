#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace nelmo {

// The longest line the core may send, one reply or event. The largest real replies (a profile of 200,000
// rules and 5,000 proxies handed back as JSON) run to some 8.4 MB; a longer line is a core gone wrong, such
// as a profile whose YAML aliases expand to gigabytes, and is never buffered whole.
inline constexpr qsizetype kMaxCoreLineBytes = qsizetype(256) * 1024 * 1024;

// Cuts a byte stream into lines at LF, CRLF or a lone CR, without the terminators. Works on bytes:
// UTF-8 sequences never contain CR or LF, so a line boundary is never inside a character. A CR that
// ends a chunk is held back until the next byte tells CRLF from a lone CR. A line longer than the cap
// overflows the splitter: the lines before it are still given, then it keeps nothing more. A line that
// takes up most of what is buffered is handed over as the buffer itself rather than copied out of it,
// so a reply of megabytes is not copied once more; the buffer grows where it lies (appendGrowingInPlace),
// so a line that runs to the cap holds little more than the cap.
class LineSplitter {
public:
    explicit LineSplitter(qsizetype maxLineBytes = kMaxCoreLineBytes)
        : m_maxLineBytes(maxLineBytes) {}

    // Appends a chunk (taken over as the buffer when nothing is buffered); gives the lines it completed,
    // in order.
    QList<QByteArray> feed(QByteArray chunk);
    // The end of the stream: gives the unterminated rest as a last line, if any.
    QList<QByteArray> finish();

    // Whether a line has outgrown the cap; from then on every chunk is ignored.
    bool overflowed() const { return m_overflowed; }
    // The start of the line not ended yet, as far as it has come (without any terminator).
    QByteArrayView pending() const { return QByteArrayView(m_buffer).sliced(m_start); }

private:
    // Where the chunk's bytes begin in the buffer.
    qsizetype append(QByteArray chunk);
    // The line [m_start, end), then the buffer goes on after its terminator of `terminatorLength` bytes.
    QByteArray takeLine(qsizetype end, qsizetype terminatorLength);
    void overflow();

    qsizetype m_maxLineBytes;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_pendingCr = false;
    bool m_overflowed = false;
};

} // namespace nelmo

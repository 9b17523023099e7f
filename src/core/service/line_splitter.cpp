#include "core/service/line_splitter.h"

#include "common/byte_growth.h"

namespace nelmo {

namespace {

// Where the line starting at `from` ends: its first CR or LF, else the end of `text`. `nextLf` keeps the
// first LF at or after the previous search (-1 when unknown), so a run of lone CRs does not search for the
// same far LF again.
qsizetype lineEnd(QByteArrayView text, qsizetype from, qsizetype& nextLf) {
    if (nextLf < from) {
        const qsizetype lf = text.indexOf('\n', from);
        nextLf = lf < 0 ? text.size() : lf;
    }
    const qsizetype cr = text.sliced(from, nextLf - from).indexOf('\r');
    return cr < 0 ? nextLf : from + cr;
}

} // namespace

QList<QByteArray> LineSplitter::feed(QByteArray chunk) {
    QList<QByteArray> lines;
    if (chunk.isEmpty() || m_overflowed) {
        return lines;
    }
    if (m_pendingCr && chunk.front() == '\n') {
        chunk.remove(0, 1);
    }
    m_pendingCr = false;
    qsizetype at = append(std::move(chunk));
    qsizetype nextLf = -1;
    while (at < m_buffer.size()) {
        at = lineEnd(m_buffer, at, nextLf);
        const qsizetype size = m_buffer.size();
        if (at == size) {
            break;
        }
        if (at - m_start > m_maxLineBytes) {
            overflow();
            return lines;
        }
        const bool cr = m_buffer.at(at) == '\r';
        m_pendingCr = cr && at + 1 == size;
        const qsizetype terminator = cr && at + 1 < size && m_buffer.at(at + 1) == '\n' ? 2 : 1;
        lines.append(takeLine(at, terminator));
        if (m_start == 0) {
            // The line took the buffer with it; what followed it is a buffer of its own now.
            nextLf = -1;
        }
        at = m_start;
    }
    if (m_buffer.size() - m_start > m_maxLineBytes) {
        overflow();
    } else if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    return lines;
}

qsizetype LineSplitter::append(QByteArray chunk) {
    if (m_buffer.isEmpty()) {
        m_buffer = std::move(chunk);
        m_start = 0;
        return 0;
    }
    // Compact the consumed front only now and then, so long streams never copy the buffer per line.
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    const qsizetype chunkFrom = m_buffer.size();
    appendGrowingInPlace(m_buffer, chunk);
    return chunkFrom;
}

QByteArray LineSplitter::takeLine(qsizetype end, qsizetype terminatorLength) {
    const qsizetype restFrom = end + terminatorLength;
    if (m_start == 0 && m_buffer.size() - restFrom < end) {
        QByteArray line = std::move(m_buffer);
        m_buffer = line.sliced(restFrom);
        line.truncate(end);
        return line;
    }
    QByteArray line(m_buffer.constData() + m_start, end - m_start);
    m_start = restFrom;
    return line;
}

QList<QByteArray> LineSplitter::finish() {
    QList<QByteArray> lines;
    if (m_start < m_buffer.size()) {
        lines.append(m_start == 0 ? std::move(m_buffer) : m_buffer.mid(m_start));
    }
    m_buffer.clear();
    m_start = 0;
    m_pendingCr = false;
    return lines;
}

void LineSplitter::overflow() {
    m_overflowed = true;
    // Freed, not just emptied: the line that overflowed may have taken most of the cap.
    m_buffer = QByteArray();
    m_start = 0;
    m_pendingCr = false;
}

} // namespace nelmo

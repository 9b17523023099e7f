#include "core/service/line_splitter.h"

#include <algorithm>

namespace nelmo {

QList<QByteArray> LineSplitter::feed(QByteArrayView chunk) {
    QList<QByteArray> lines;
    if (chunk.isEmpty() || m_overflowed) {
        return lines;
    }
    if (m_pendingCr && chunk.front() == '\n') {
        chunk = chunk.sliced(1);
    }
    m_pendingCr = false;
    // Compact the consumed front only now and then, so long streams never copy the buffer per line.
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    const qsizetype scanFrom = m_buffer.size();
    m_buffer.append(chunk);
    const char* data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    for (qsizetype i = scanFrom; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r') {
            continue;
        }
        if (i - m_start > m_maxLineBytes) {
            overflow();
            return lines;
        }
        lines.append(QByteArray(data + m_start, i - m_start));
        if (c == '\r') {
            if (i + 1 == size) {
                m_pendingCr = true;
            } else if (data[i + 1] == '\n') {
                ++i;
            }
        }
        m_start = i + 1;
    }
    if (size - m_start > m_maxLineBytes) {
        overflow();
    } else if (m_start == size) {
        m_buffer.clear();
        m_start = 0;
    }
    return lines;
}

QList<QByteArray> LineSplitter::finish() {
    QList<QByteArray> lines;
    if (m_start < m_buffer.size()) {
        lines.append(m_buffer.mid(m_start));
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

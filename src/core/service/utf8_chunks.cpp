#include "core/service/utf8_chunks.h"

#include "core/service/strict_utf8.h"

namespace nelmo {

namespace {

// How many bytes at the end begin a character that the next chunk completes.
qsizetype cutOffTail(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const int length = utf8SequenceLength(static_cast<unsigned char>(bytes[size - back]));
        if (length == 0) {
            continue; // a continuation byte: its lead byte lies further back
        }
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

std::optional<QString> Utf8Chunks::feed(QByteArrayView chunk) {
    m_pending.append(chunk);
    const qsizetype tail = cutOffTail(m_pending);
    const QByteArray complete = m_pending.first(m_pending.size() - tail);
    m_pending.remove(0, complete.size());
    return decodeUtf8Strictly(complete);
}

} // namespace nelmo

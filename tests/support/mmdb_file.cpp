/*
 * Reads a MaxMind DB from its end: the constructor finds the metadata and takes the node count and
 * record size from it, and with these two numbers the search tree at the file's start can be read
 * record by record. record() does not check its bounds, so dataRecordCount() relies on a file for
 * which treeFault() has returned an empty text.
 */
#include "support/mmdb_file.h"

#include <QVariantList>
#include <array>
#include <optional>

namespace nelmo::test {

namespace {

// The escape \xEF ends by itself at the M, which is no hex digit.
constexpr QByteArrayView metadataMarker("\xAB\xCD\xEFMaxMind.com");
constexpr qsizetype dataSectionSeparator = 16;

// Decodes one value of the data-section encoding at `at`, moving `at` past it. Metadata holds only
// texts, unsigned numbers, maps and arrays, so pointers and the other types are refused.
std::optional<QVariant> decodeValue(const QByteArray& bytes, qsizetype& at, int depth = 0) {
    // The depth limit ends the recursion on damaged input that nests without end.
    if (depth > 8 || at >= bytes.size()) {
        return {};
    }
    const auto control = quint8(bytes[at++]);
    // The upper three bits are the type and the lower five the size: 0x44 is type 2, a text, of 4
    // bytes. Type 0 means that the next byte holds the type less 7, so a 4 there makes 11, an
    // array.
    int type = control >> 5;
    if (type == 0) {
        if (at >= bytes.size()) {
            return {};
        }
        type = 7 + quint8(bytes[at++]);
    }
    qsizetype size = control & 0x1F;
    // Sizes 29, 30 and 31 announce one, two or three more size bytes, added to a base that
    // continues the range before. Size 29 with the byte 5 gives 34; size 30 with the bytes 0 and
    // 10 gives 295.
    if (size >= 29) {
        const qsizetype extra = size - 28;
        if (at + extra > bytes.size()) {
            return {};
        }
        qsizetype value = 0;
        for (qsizetype i = 0; i < extra; ++i) {
            value = value << 8 | quint8(bytes[at++]);
        }
        size = std::array<qsizetype, 3>{29, 285, 65821}[extra - 1] + value;
    }
    switch (type) {
    case 2: {
        if (at + size > bytes.size()) {
            return {};
        }
        const QString text = QString::fromUtf8(bytes.mid(at, size));
        at += size;
        return text;
    }
    case 5:
    case 6:
    case 9: {
        // Numbers are big-endian and may leave out leading zero bytes, so a size of 0 is the value
        // 0. More than 8 bytes would not fit the result.
        if (size > 8 || at + size > bytes.size()) {
            return {};
        }
        quint64 value = 0;
        for (qsizetype i = 0; i < size; ++i) {
            value = value << 8 | quint8(bytes[at++]);
        }
        return QVariant::fromValue(value);
    }
    case 7: {
        QVariantMap map;
        for (qsizetype i = 0; i < size; ++i) {
            const auto key = decodeValue(bytes, at, depth + 1);
            // Key and value advance the same position, so the value can only be read after its
            // key. One bad entry fails the whole map, because the start of the next one is then
            // unknown.
            const auto value = key ? decodeValue(bytes, at, depth + 1) : std::nullopt;
            if (!value || key->typeId() != QMetaType::QString) {
                return {};
            }
            map.insert(key->toString(), *value);
        }
        return map;
    }
    case 11: {
        QVariantList list;
        for (qsizetype i = 0; i < size; ++i) {
            const auto item = decodeValue(bytes, at, depth + 1);
            if (!item) {
                return {};
            }
            list << *item;
        }
        return list;
    }
    default:
        return {};
    }
}

} // namespace

MmdbFile::MmdbFile(QByteArray bytes)
    : m_bytes(std::move(bytes)) {
    // The last marker counts, since the same bytes may also occur earlier, inside the data.
    const qsizetype marker = m_bytes.lastIndexOf(metadataMarker);
    if (marker < 0) {
        return;
    }
    m_metadataStart = marker;
    qsizetype at = marker + metadataMarker.size();
    const auto metadata = decodeValue(m_bytes, at);
    if (metadata) {
        m_metadata = metadata->toMap();
    }
    // A missing key or undecoded metadata leaves 0 here, which treeFault() reports.
    m_nodeCount = m_metadata.value(QStringLiteral("node_count")).toUInt();
    m_recordSize = m_metadata.value(QStringLiteral("record_size")).toInt();
}

quint32 MmdbFile::record(qsizetype node, int side) const {
    // A node is two records, so it takes twice the record size in bits, or a quarter of it in
    // bytes: 6, 7 or 8. With 28 bits, node 3 starts at byte 21.
    const qsizetype at = node * m_recordSize / 4;
    const auto byte = [&](qsizetype i) { return quint32(quint8(m_bytes[at + i])); };
    switch (m_recordSize) {
    case 24:
        return side == 0 ? byte(0) << 16 | byte(1) << 8 | byte(2) : byte(3) << 16 | byte(4) << 8 | byte(5);
    case 28:
        // The two records share the middle byte: its high half is the top of the left one, its low
        // half the top of the right one. A middle byte of 0xA5 adds 0x0A000000 to the left and
        // 0x05000000 to the right.
        return side == 0 ? (byte(3) & 0xF0) << 20 | byte(0) << 16 | byte(1) << 8 | byte(2)
                         : (byte(3) & 0x0F) << 24 | byte(4) << 16 | byte(5) << 8 | byte(6);
    default:
        return side == 0 ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                         : byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7);
    }
}

QString MmdbFile::treeFault() const {
    if (m_metadataStart < 0 || m_metadata.isEmpty()) {
        return QStringLiteral("no readable metadata");
    }
    if (m_nodeCount == 0 || (m_recordSize != 24 && m_recordSize != 28 && m_recordSize != 32)) {
        return QStringLiteral("node count %1, record size %2").arg(m_nodeCount).arg(m_recordSize);
    }
    const qsizetype treeSize = qsizetype(m_nodeCount) * m_recordSize / 4;
    const qsizetype dataStart = treeSize + dataSectionSeparator;
    // Has to come before the loop below: it ensures that every record lies within the file.
    if (dataStart > m_metadataStart) {
        return QStringLiteral("the tree runs into the metadata");
    }
    if (m_bytes.mid(treeSize, dataSectionSeparator) != QByteArray(dataSectionSeparator, '\0')) {
        return QStringLiteral("no data section separator after the tree");
    }
    const qsizetype dataSize = m_metadataStart - dataStart;
    for (qsizetype node = 0; node < m_nodeCount; ++node) {
        for (int side = 0; side < 2; ++side) {
            const quint32 value = record(node, side);
            // A value below the node count is a node, and one equal to it means no data. Above it,
            // the count and the separator are taken off: with 100 nodes, 116 is offset 0 of the
            // data section, while 105 gives -11 and is a fault.
            const qint64 dataOffset = qint64(value) - m_nodeCount - dataSectionSeparator;
            if (value > m_nodeCount && (dataOffset < 0 || dataOffset >= dataSize)) {
                return QStringLiteral("node %1 points past the data section").arg(node);
            }
        }
    }
    return {};
}

qsizetype MmdbFile::dataRecordCount() const {
    qsizetype count = 0;
    for (qsizetype node = 0; node < m_nodeCount; ++node) {
        for (int side = 0; side < 2; ++side) {
            // Counts records, not distinct data entries: two records that point to the same entry
            // count twice.
            count += record(node, side) > m_nodeCount;
        }
    }
    return count;
}

} // namespace nelmo::test

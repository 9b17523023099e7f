#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace nelmo::test {

// Walks the fields of one protobuf message in wire order, without a schema: enough to check that a file
// is the message it claims to be. Only varint and length-delimited fields are accepted.
class ProtobufReader {
public:
    static constexpr int varintType = 0;
    static constexpr int lengthDelimitedType = 2;

    explicit ProtobufReader(QByteArrayView message)
        : m_rest(message) {}

    // Moves to the next field; false at the end of the message or when the bytes are malformed.
    bool next() {
        if (m_rest.isEmpty()) {
            return false;
        }
        quint64 key = 0;
        if (!readVarint(key)) {
            return fail();
        }
        m_number = int(key >> 3);
        m_wireType = int(key & 0x7);
        m_bytes = {};
        if (m_wireType == varintType) {
            return readVarint(m_varint) || fail();
        }
        quint64 length = 0;
        if (m_wireType != lengthDelimitedType || !readVarint(length) || length > quint64(m_rest.size())) {
            return fail();
        }
        m_bytes = m_rest.first(qsizetype(length));
        m_rest = m_rest.sliced(qsizetype(length));
        return true;
    }

    int number() const { return m_number; }
    int wireType() const { return m_wireType; }
    quint64 varint() const { return m_varint; }
    QByteArrayView bytes() const { return m_bytes; }
    // True once a field could not be read; the walk stops there.
    bool failed() const { return m_failed; }

private:
    bool readVarint(quint64& value) {
        value = 0;
        for (int shift = 0; shift < 64 && !m_rest.isEmpty(); shift += 7) {
            const auto byte = quint8(m_rest.front());
            m_rest = m_rest.sliced(1);
            value |= quint64(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }
    bool fail() {
        m_failed = true;
        m_rest = {};
        return false;
    }

    QByteArrayView m_rest;
    int m_number = 0;
    int m_wireType = 0;
    quint64 m_varint = 0;
    QByteArrayView m_bytes;
    bool m_failed = false;
};

} // namespace nelmo::test

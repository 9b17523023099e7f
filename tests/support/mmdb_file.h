#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace nelmo::test {

// A MaxMind DB file read whole, for structural checks that need no lookup.
class MmdbFile {
public:
    explicit MmdbFile(QByteArray bytes);

    // The metadata map that follows the last metadata marker; empty when there is no marker or the map
    // cannot be decoded.
    const QVariantMap& metadata() const { return m_metadata; }
    // Empty when the search tree is sound: the 16 zero bytes that end it are in place, and every record
    // points to a node, to "no data" or into the data section. Otherwise what is wrong.
    QString treeFault() const;
    // How many records of the tree point into the data section.
    qsizetype dataRecordCount() const;

private:
    quint32 record(qsizetype node, int side) const;

    QByteArray m_bytes;
    qsizetype m_metadataStart = -1;
    QVariantMap m_metadata;
    quint32 m_nodeCount = 0;
    int m_recordSize = 0;
};

} // namespace nelmo::test

// The geo data files laid beside the application are in the formats the core reads: MaxMind DB databases
// with a sound search tree, and protobuf lists of countries with their networks and of site categories.

#include "storage/app_path.h"
#include "support/file_contents.h"
#include "support/mmdb_file.h"
#include "support/protobuf_reader.h"

#include <QDir>
#include <QSet>
#include <QTest>

using namespace nelmo;
using test::ProtobufReader;

namespace {

QByteArray bundled(const QString& name) {
    return test::readFile(QDir(AppPath::instance().geoDataDirPath()).filePath(name));
}

bool isField(const ProtobufReader& reader, int number, int wireType) {
    return reader.number() == number && reader.wireType() == wireType;
}

// How many networks of each address family a GeoIP entry holds.
struct CountryNetworks {
    qsizetype ipv4 = 0;
    qsizetype ipv6 = 0;
};

// Whether `cidr` is a CIDR message: an address of 4 or 16 bytes and a prefix that fits it, with no
// address bit set past the prefix. Counts it for its family.
bool readCidr(QByteArrayView cidr, CountryNetworks& networks) {
    ProtobufReader fields(cidr);
    QByteArrayView address;
    quint64 prefix = 0;
    while (fields.next()) {
        if (isField(fields, 1, ProtobufReader::lengthDelimitedType)) {
            address = fields.bytes();
        } else if (isField(fields, 2, ProtobufReader::varintType)) {
            prefix = fields.varint();
        } else {
            return false;
        }
    }
    if (fields.failed() || (address.size() != 4 && address.size() != 16) ||
        prefix > quint64(address.size()) * 8) {
        return false;
    }
    for (qsizetype bit = qsizetype(prefix); bit < address.size() * 8; ++bit) {
        if (quint8(address[bit / 8]) & (0x80 >> (bit % 8))) {
            return false;
        }
    }
    (address.size() == 4 ? networks.ipv4 : networks.ipv6) += 1;
    return true;
}

// Whether `domain` is a Domain message: a type among the four kinds and a non-empty value, which is
// added to the domains.
bool readDomain(QByteArrayView domain, QStringList& domains) {
    ProtobufReader fields(domain);
    QString value;
    while (fields.next()) {
        if (isField(fields, 1, ProtobufReader::varintType) && fields.varint() <= 3) {
            continue;
        }
        if (!isField(fields, 2, ProtobufReader::lengthDelimitedType)) {
            return false;
        }
        value = QString::fromUtf8(fields.bytes());
    }
    if (fields.failed() || value.isEmpty()) {
        return false;
    }
    domains << value;
    return true;
}

// Reads a list of entries that each carry a code (field 1) and items (field 2), as GeoIPList and
// GeoSiteList do: the items of every code, gathered by `readItem`; empty when the bytes are not such a
// list or name a code twice.
template <class Items, class ReadItem>
QHash<QString, Items> readCodedList(const QByteArray& bytes, ReadItem readItem) {
    QHash<QString, Items> entries;
    ProtobufReader list(bytes);
    while (list.next()) {
        if (!isField(list, 1, ProtobufReader::lengthDelimitedType)) {
            return {};
        }
        ProtobufReader entry(list.bytes());
        QString code;
        Items items{};
        while (entry.next()) {
            if (isField(entry, 1, ProtobufReader::lengthDelimitedType)) {
                code = QString::fromUtf8(entry.bytes());
            } else if (!isField(entry, 2, ProtobufReader::lengthDelimitedType) ||
                       !readItem(entry.bytes(), items)) {
                return {};
            }
        }
        if (entry.failed() || code.isEmpty() || entries.contains(code)) {
            return {};
        }
        entries.insert(code, items);
    }
    return list.failed() ? QHash<QString, Items>{} : entries;
}

// A GeoIPList: the networks of every country by its code.
QHash<QString, CountryNetworks> readGeoIpList(const QByteArray& bytes) {
    return readCodedList<CountryNetworks>(bytes, readCidr);
}

// A GeoSiteList: the domain values of every category by its code.
QHash<QString, QStringList> readGeoSiteList(const QByteArray& bytes) {
    return readCodedList<QStringList>(bytes, readDomain);
}

} // namespace

class TestGeoDataFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mmdbDatabasesHaveSoundTrees_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("databaseType");
        QTest::addColumn<QString>("recordKey");
        QTest::newRow("country") << QStringLiteral("GEOIP.metadb") << QStringLiteral("GeoLite2-Country")
                                 << QStringLiteral("iso_code");
        QTest::newRow("autonomous systems") << QStringLiteral("ASN.mmdb") << QStringLiteral("GeoLite2-ASN")
                                            << QStringLiteral("autonomous_system_number");
    }
    void mmdbDatabasesHaveSoundTrees() {
        QFETCH(QString, name);
        QFETCH(QString, databaseType);
        QFETCH(QString, recordKey);
        const QByteArray bytes = bundled(name);
        const test::MmdbFile file(bytes);
        const QVariantMap& metadata = file.metadata();
        QCOMPARE(metadata.value(QStringLiteral("binary_format_major_version")).toInt(), 2);
        QCOMPARE(metadata.value(QStringLiteral("ip_version")).toInt(), 6);
        QCOMPARE(metadata.value(QStringLiteral("database_type")).toString(), databaseType);
        QCOMPARE(file.treeFault(), QString());
        // Real data, not a token file: hundreds of thousands of networks, each record carrying its key.
        QVERIFY2(file.dataRecordCount() > 100000, qPrintable(QString::number(file.dataRecordCount())));
        QVERIFY(bytes.contains(recordKey.toUtf8()));
    }

    void geoIpListHoldsTheCountriesWithBothFamilies() {
        const QHash<QString, CountryNetworks> countries = readGeoIpList(bundled(QStringLiteral("GEOIP.dat")));
        QVERIFY2(countries.size() > 200, qPrintable(QString::number(countries.size())));
        for (const char* code : {"CN", "US", "JP", "DE", "GB", "RU", "BR", "IN"}) {
            QVERIFY2(countries.contains(code), qPrintable(code));
            QVERIFY2(countries[code].ipv4 > 100 && countries[code].ipv6 > 100, qPrintable(code));
        }
        for (auto it = countries.cbegin(); it != countries.cend(); ++it) {
            QVERIFY2(it.key().size() == 2 && it.key() == it.key().toUpper(), qPrintable(it.key()));
        }
    }

    void geoSiteListHoldsThePrivateCategory() {
        const QHash<QString, QStringList> categories =
            readGeoSiteList(bundled(QStringLiteral("GEOSITE.dat")));
        QVERIFY(categories.contains(QStringLiteral("PRIVATE")));
        QVERIFY(categories[QStringLiteral("PRIVATE")].contains(QStringLiteral("localhost")));
    }
};

QTEST_GUILESS_MAIN(TestGeoDataFiles)
#include "tst_geo_data_files.moc"

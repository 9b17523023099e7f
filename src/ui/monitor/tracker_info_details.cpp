/*
 * Flattens one tracker entry into labelled rows, then turns such rows into plain maps for QML. A
 * local helper appends a row or drops it by a flag, so the order of the calls is the order of the
 * result. Neither step keeps state, and both return fresh lists.
 */
#include "ui/monitor/tracker_info_details.h"

#include "common/num_ext.h"
#include "l10n/date_time_ext.h"

namespace nelmo {

namespace {

// "a:b", or "a" alone when b is empty.
QString joinedWhenGiven(const QString& head, QChar separator, const QString& tail) {
    return tail.isEmpty() ? head : head + separator + tail;
}

} // namespace

QList<DetailRow> trackerInfoDetails(const TrackerInfo& info) {
    const Metadata& metadata = info.metadata;
    QList<DetailRow> rows;
    const auto add = [&rows](const char* label, const QString& value, bool shown = true) {
        if (shown) {
            rows.append({QString::fromLatin1(label), value, {}});
        }
    };
    add("creationTime", showFull(info.start));
    const QString process = progressText(info);
    add("process", process, !process.isEmpty());
    add("networkType", metadata.network);
    // A rule "DOMAIN" with payload "x" reads "DOMAIN(x)"; without a payload the brackets go too.
    add("rule", info.rulePayload.isEmpty() ? info.rule : info.rule + u'(' + info.rulePayload + u')');
    add("host", metadata.host, !metadata.host.isEmpty());
    // The address decides whether the row exists: a port without an address is dropped.
    add("source", joinedWhenGiven(metadata.sourceIP, u':', metadata.sourcePort),
        !metadata.sourceIP.isEmpty());
    add("destination", joinedWhenGiven(metadata.destinationIP, u':', metadata.destinationPort),
        !metadata.destinationIP.isEmpty());
    // Upload and download have no condition, so a count of 0 still gets its row.
    add("upload", traffic(double(info.upload)).show());
    add("download", traffic(double(info.download)).show());
    add("destinationGeoIP", metadata.destinationGeoIP.join(u' '), !metadata.destinationGeoIP.isEmpty());
    add("destinationIPASN", metadata.destinationIPASN, !metadata.destinationIPASN.isEmpty());
    // The value is built before `add` looks at `shown`, so the optional must be tested here before
    // it is dereferenced.
    add("dnsMode", metadata.dnsMode ? QString::fromLatin1(enumName(*metadata.dnsMode)) : QString(),
        metadata.dnsMode.has_value());
    add("specialProxy", metadata.specialProxy, !metadata.specialProxy.isEmpty());
    add("specialRules", metadata.specialRules, !metadata.specialRules.isEmpty());
    add("remoteDestination", metadata.remoteDestination, !metadata.remoteDestination.isEmpty());
    // Appended directly because `add` leaves chips empty; the row is there even for an empty
    // chain.
    rows.append({QStringLiteral("proxyChains"), QString(), QStringList(info.chains)});
    return rows;
}

QVariantList detailsForQml(const QList<DetailRow>& rows) {
    QVariantList out;
    for (const DetailRow& row : rows) {
        out.append(QVariantMap{{QStringLiteral("label"), row.label},
                               {QStringLiteral("value"), row.value},
                               {QStringLiteral("chips"), row.chips}});
    }
    return out;
}

} // namespace nelmo

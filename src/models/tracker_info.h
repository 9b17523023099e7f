#pragma once

// One connection or request the core reports, with what it knows of it.

#include "common/record.h"

namespace nelmo {

struct Metadata {
    int uid = 0;
    QString network;
    QString sourceIP;
    // Ports are texts, as the core reports them.
    QString sourcePort;
    QString destinationIP;
    QString destinationPort;
    QString host;
    std::optional<DnsMode> dnsMode;
    QString process;
    QString processPath;
    QString remoteDestination;
    QList<QString> sourceGeoIP;
    QList<QString> destinationGeoIP;
    QString destinationIPASN;
    QString sourceIPASN;
    QString specialRules;
    QString specialProxy;

    bool operator==(const Metadata&) const = default;
    static constexpr auto describe() {
        return record<Metadata>(
            "Metadata", field("uid", &Metadata::uid), field("network", &Metadata::network),
            field("sourceIP", &Metadata::sourceIP), field("sourcePort", &Metadata::sourcePort),
            field("destinationIP", &Metadata::destinationIP),
            field("destinationPort", &Metadata::destinationPort), field("host", &Metadata::host),
            field("dnsMode", &Metadata::dnsMode), field("process", &Metadata::process),
            field("processPath", &Metadata::processPath),
            field("remoteDestination", &Metadata::remoteDestination),
            field("sourceGeoIP", &Metadata::sourceGeoIP),
            field("destinationGeoIP", &Metadata::destinationGeoIP),
            field("destinationIPASN", &Metadata::destinationIPASN),
            field("sourceIPASN", &Metadata::sourceIPASN), field("specialRules", &Metadata::specialRules),
            field("specialProxy", &Metadata::specialProxy));
    }
};

struct TrackerInfo {
    QString id;
    qint64 upload = 0;
    qint64 download = 0;
    DateTime start;
    Metadata metadata;
    // The proxies passed through.
    QList<QString> chains;
    // The rule type that matched, and its payload.
    QString rule;
    QString rulePayload;
    std::optional<qint64> downloadSpeed;
    std::optional<qint64> uploadSpeed;

    bool operator==(const TrackerInfo&) const = default;
    static constexpr auto describe() {
        return record<TrackerInfo>(
            "TrackerInfo", field("id", &TrackerInfo::id).required(), field("upload", &TrackerInfo::upload),
            field("download", &TrackerInfo::download), field("start", &TrackerInfo::start).required(),
            field("metadata", &TrackerInfo::metadata).required(),
            field("chains", &TrackerInfo::chains).required(), field("rule", &TrackerInfo::rule).required(),
            field("rulePayload", &TrackerInfo::rulePayload).required(),
            field("downloadSpeed", &TrackerInfo::downloadSpeed),
            field("uploadSpeed", &TrackerInfo::uploadSpeed));
    }
};

// The process label: "name(uid)", the uid left out when 0, trimmed.
QString progressText(const TrackerInfo& info);
// "tcp://host/10.0.0.2:443", an empty host or address left out with its slash.
QString desc(const TrackerInfo& info);

} // namespace nelmo

#pragma once

// The public IP-information services of the IP check: each an endpoint and the reader of its answer.
// They are all asked at once, so their order does not matter.

#include "common/json.h"
#include "models/ip_info.h"

#include <QList>
#include <QString>
#include <chrono>

namespace nelmo {

struct IpService {
    QString url;
    IpInfo (*read)(const json::value& body);
};

struct IpCheckSettings {
    QList<IpService> services;
    // Each service gets this long to answer.
    std::chrono::milliseconds timeout{10'000};
};

// The services of the build.
IpCheckSettings defaultIpCheckSettings();

} // namespace nelmo

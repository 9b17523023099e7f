#pragma once

// One panel request sent to one base over the platform's HTTP client, with the panel's headers
// ("Content-Type: application/json", "Content-Language: en-US", and for user calls the raw
// "Authorization") and its own time-outs: Qt has no separate limits for connecting and for each read
// of the answer, so both are timers that abort the reply and remember why.

#include "airport/panel_request.h"
#include "common/cancel_token.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <chrono>
#include <memory>

namespace nelmo {

struct TransportLimits {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds receive;
};

// The answer of a status from 200 to 299 (its body parsed as JSON when it is JSON); every other outcome
// throws PanelTransportError. A cancelled `cancel` aborts the request (kind cancelled).
QCoro::Task<PanelAnswer> sendPanelRequest(QNetworkAccessManager& manager, QString base, PanelRequest request,
                                          TransportLimits limits, std::shared_ptr<CancelToken> cancel = {});

// "GET /user/info": how a request is named in failures and log lines (never its query).
QString describeRequest(const PanelRequest& request);

} // namespace nelmo

#pragma once

// One panel request sent to one base over the platform's HTTP client, with the panel's headers
// ("Content-Type: application/json", "Content-Language: en-US", and for user calls the raw
// "Authorization") and its own limits: Qt has no separate limits for connecting and for each read of
// the answer, so both are timers that abort the reply and remember why; the whole call has a deadline
// and the answer a size limit besides (BoundedReply), so a panel that drips or never ends its answer
// holds neither the caller nor memory. A GET follows redirects within the base's origin only: the
// request carries a token, and Qt would send it on to wherever a redirect points.

#include "airport/panel_request.h"
#include "airport/panel_timings.h"
#include "common/cancel_token.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <chrono>
#include <memory>

namespace nelmo {

struct TransportLimits {
    // The largest answer taken: panel answers are small (the longest, a list of orders or plans, runs
    // to tens of KiB).
    static constexpr qint64 defaultMaxBodyBytes = 4LL * 1024 * 1024;

    std::chrono::milliseconds connect;
    std::chrono::milliseconds receive;
    // The whole call, from sending to the answer's last byte.
    std::chrono::milliseconds total = PanelTimings{}.total;
    qint64 maxBodyBytes = defaultMaxBodyBytes;
};

// The answer of a status from 200 to 299 (its body parsed as JSON when it is JSON); every other outcome
// throws PanelTransportError: a time-out of any of the limits (kind timeout), an answer over the size
// limit (tooLarge), a redirect to another origin (badResponse with the redirect's status; the text names
// the address it pointed to). A cancelled `cancel` aborts the request (kind cancelled).
QCoro::Task<PanelAnswer> sendPanelRequest(QNetworkAccessManager& manager, QString base, PanelRequest request,
                                          TransportLimits limits, std::shared_ptr<CancelToken> cancel = {});

// "GET /user/info": how a request is named in failures and log lines (never its query).
QString describeRequest(const PanelRequest& request);

} // namespace nelmo

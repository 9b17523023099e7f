#pragma once

// The public IP check as the state container needs it: asks the IP-information services and gives
// the first answer (a success without data when every service failed, an error "cancelled" when the
// handle was cancelled). The HTTP client provides the real one; tests give their own.

#include "common/cancel_token.h"
#include "models/ip_info.h"
#include "models/result.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace nelmo {

using CheckIp = std::function<QCoro::Task<Result<IpInfo>>(std::shared_ptr<CancelToken> cancel)>;

} // namespace nelmo

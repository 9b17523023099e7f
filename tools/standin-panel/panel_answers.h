#pragma once

// The answer forms of a stock panel.

#include "common/json.h"
#include "http_message.h"

namespace nelmo::standin_panel {

HttpAnswer jsonAnswer(int status, const json::value& body);
// 200 {"data": data}
HttpAnswer dataAnswer(const json::value& data);
// {"message": text} with the status: 500 for a refused operation, 403 for a refused session...
HttpAnswer messageAnswer(int status, const QString& message);
// 200 {"status": "fail", "message": text}: the panel's answer to some refused operations.
HttpAnswer failAnswer(const QString& message);
HttpAnswer notLoggedIn();

} // namespace nelmo::standin_panel

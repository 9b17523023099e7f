#pragma once

// The answer forms of a stock panel.

#include "common/json.h"
#include "http_message.h"

namespace nelmo::standin_panel {

HttpAnswer jsonAnswer(int status, const json::value& body);
// 200 {"data": data}
HttpAnswer dataAnswer(const json::value& data);
// {"message": text} with the status: 500 for a refused operation (a stock panel never answers 200 with
// a failure), 403 for a refused session...
HttpAnswer messageAnswer(int status, const QString& message);
// 403 in the panel's own language, Chinese, unless the request asks for "Content-Language: en-US".
HttpAnswer notLoggedIn(const HttpRequest& request);

} // namespace nelmo::standin_panel

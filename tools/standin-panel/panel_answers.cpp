/*
 * Builds the panel's JSON replies in layers: dataAnswer and messageAnswer wrap their argument in a
 * one-member object and pass it to jsonAnswer, which sets the content type and serializes the
 * body.
 */
#include "panel_answers.h"

namespace nelmo::standin_panel {

HttpAnswer jsonAnswer(int status, const json::value& body) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = serializeJson(body)};
}

HttpAnswer dataAnswer(const json::value& data) {
    return jsonAnswer(200, json::object{{"data", data}});
}

HttpAnswer messageAnswer(int status, const QString& message) {
    return jsonAnswer(status, json::object{{"message", toJsonString(message)}});
}

HttpAnswer notLoggedIn(const HttpRequest& request) {
    // The match is exact: "en-US" selects English, another value such as "en" the Chinese text.
    return messageAnswer(403, request.header("Content-Language") == "en-US"
                                  ? QStringLiteral("Not logged in or login has expired")
                                  : QStringLiteral("未登录或登陆已过期"));
}

} // namespace nelmo::standin_panel

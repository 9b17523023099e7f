#include "models/core/action_result.h"

namespace nelmo {

namespace {

// The strict readers fail with JsonError on shapes and with std::invalid_argument on unknown names.
template <class T>
std::optional<T> tryRead(const json::value& value) {
    try {
        return fromJson<T>(value);
    } catch (const JsonError&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ActionResult> readActionResult(const json::value& line) {
    return tryRead<ActionResult>(line);
}

std::optional<CoreEvent> readPushedEvent(const ActionResult& result) {
    if (!result.isEvent()) {
        return std::nullopt;
    }
    return tryRead<CoreEvent>(result.data);
}

Result<json::value> toResult(const ActionResult& result) {
    if (result.code == ResultType::success) {
        return Result<json::value>::success(result.data);
    }
    return Result<json::value>::error(toText(result.data));
}

ActionResult eventLine(const CoreEvent& event) {
    return ActionResult{ActionMethod::message, toJson(event), QString(), ResultType::success};
}

} // namespace nelmo

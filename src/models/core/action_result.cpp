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

std::optional<ActionResult> readActionResult(json::value line) {
    // The data is taken out before the record is read, so the reader only copies the small fields.
    json::value data;
    if (json::object* object = line.if_object()) {
        if (json::value* found = object->if_contains("data")) {
            data = std::move(*found);
        }
    }
    std::optional<ActionResult> result = tryRead<ActionResult>(line);
    if (result) {
        result->data = std::move(data);
    }
    return result;
}

std::optional<CoreEvent> readPushedEvent(const ActionResult& result) {
    if (!result.isEvent()) {
        return std::nullopt;
    }
    return tryRead<CoreEvent>(result.data);
}

Result<json::value> toResult(ActionResult result) {
    if (result.code == ResultType::success) {
        return Result<json::value>::success(std::move(result.data));
    }
    return Result<json::value>::error(toText(result.data));
}

ActionResult eventLine(const CoreEvent& event) {
    return ActionResult{ActionMethod::message, toJson(event), QString(), ResultType::success};
}

} // namespace nelmo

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
    // The data is taken out before the record is read, so the reader only copies the small fields. It
    // is moved by construction only: assigning it to a value of another storage would copy it.
    json::object* const object = line.if_object();
    json::value* const found = object ? object->if_contains("data") : nullptr;
    json::value data = found ? json::value(std::move(*found)) : json::value();
    const std::optional<ActionResult> read = tryRead<ActionResult>(line);
    if (!read) {
        return std::nullopt;
    }
    return ActionResult{read->method, std::move(data), read->id, read->code};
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

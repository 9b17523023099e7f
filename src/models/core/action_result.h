#pragma once

// One line read from the core: the reply to a request (its id), or a pushed event (the empty id and a
// CoreEvent object as data).

#include "common/record.h"
#include "models/core/core_event.h"
#include "models/result.h"

#include <optional>

namespace nelmo {

struct ActionResult {
    ActionMethod method = ActionMethod::message;
    json::value data;
    // Missing or null matches no request and is no event; the empty text marks an event.
    std::optional<QString> id;
    // Missing or null reads as success; any code other than 0 and -1 makes the line unreadable.
    ResultType code = ResultType::success;

    bool isEvent() const { return id && id->isEmpty(); }

    bool operator==(const ActionResult&) const = default;
    static constexpr auto describe() {
        return record<ActionResult>("ActionResult", field("method", &ActionResult::method).required(),
                                    field("data", &ActionResult::data), field("id", &ActionResult::id),
                                    field("code", &ActionResult::code));
    }
};

// The reader of the link: none for a line that is not an object, names an unknown method or carries
// another code than 0, -1 or null. Such a line answers no request and raises no event. The line's data
// is moved into the result, never copied.
std::optional<ActionResult> readActionResult(json::value line);

// The event inside a line whose id is the empty text; none when the data is no readable CoreEvent.
std::optional<CoreEvent> readPushedEvent(const ActionResult& result);

// A reply as a Result: its data (moved) on success, else an error whose message is the data's text form.
Result<json::value> toResult(ActionResult result);

// The line that pushes an event: method "message", the event as data, the empty id.
ActionResult eventLine(const CoreEvent& event);

} // namespace nelmo

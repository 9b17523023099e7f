#pragma once

// Runs a user's JavaScript in an embedded engine. Every evaluation gets a runtime of its own that offers
// the language and `console.log` only (no files, network or timers) and is bounded in time and memory,
// so a script that loops or allocates without end fails instead of holding the application.

#include "common/json.h"

#include <QStringList>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace nelmo {

// The script failed: it threw, did not parse, ran out of time or memory, or returned something that is
// not a plain object or too large to convert. `what()` is the text shown to the user.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both limits hold until the result is converted: the time covers the conversion too, and the memory
// covers the engine's heap together with the converted result.
struct ScriptLimits {
    std::chrono::milliseconds time{10000};
    std::size_t memoryBytes = std::size_t(512) * 1024 * 1024;
};

struct ScriptOutcome {
    json::object value;
    // What the script wrote with console.log, one entry per call.
    QStringList console;
};

// Evaluates `source` as one global script and converts the value of its last expression, which must be
// a plain object, into a map: objects to maps (own enumerable keys in the engine's order), arrays to
// lists, numbers, booleans, texts and null keep their kinds. A result that would not fit in the memory
// the engine leaves fails with "The script's result is too large". Blocks the calling thread; throws
// ScriptError.
ScriptOutcome evaluateScript(std::string_view source, const ScriptLimits& limits = {});

} // namespace nelmo

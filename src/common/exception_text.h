#pragma once

#include <QString>
#include <exception>

namespace nelmo {

// The text of a caught failure: its `what()`, "unknown error" for a non-standard one, "" for none.
QString errorText(const std::exception_ptr& error);

} // namespace nelmo

#pragma once

#include <chrono>

namespace nelmo {

// Ends the process with code 0 after `delay`, from a thread of its own: neither a stuck event loop nor
// a hanging clean-up can keep the process alive past it.
void armProcessWatchdog(std::chrono::milliseconds delay);

} // namespace nelmo

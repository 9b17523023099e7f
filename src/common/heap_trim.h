#pragma once

namespace nelmo {

// Hands the free memory of the heap back to the system, on a background thread. After a large piece of
// work (a set-up of a big profile parses, builds and writes tens of megabytes on several threads) glibc
// keeps the freed pages of its arenas mapped, and the resident memory stays at its peak although nothing
// uses it any more. Elsewhere this does nothing.
void releaseFreeHeap();

} // namespace nelmo

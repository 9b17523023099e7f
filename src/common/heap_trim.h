#pragma once

namespace nelmo {

// Hands the free memory of the heap back to the system, on a background thread. After a large piece of
// work (a set-up of a big profile parses, builds and writes tens of megabytes on several threads) glibc
// keeps the freed pages of its arenas mapped, and the resident memory stays at its peak although nothing
// uses it any more. Elsewhere this does nothing.
void releaseFreeHeap();

// Threads started from now on allocate from the heap arenas that exist already instead of each from one
// of its own. Memory one thread frees is then reused by the next, and can be handed back; arenas of
// their own each kept megabytes resident. The program calls it first thing, before Qt starts its threads;
// the background pool calls it too, for the programs that start it without the program's main.
void shareHeapArenas();

} // namespace nelmo

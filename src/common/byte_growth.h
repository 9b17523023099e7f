#pragma once

// Buffers that grow to a limit of many MiB (a download, a line of the core). QByteArray's own append
// moves a full buffer into a new one twice its size, copying, so that a buffer near its limit briefly
// costs twice the limit; a buffer given room ahead by reserve() grows where it lies instead (the system
// moves the pages of a large block without copying them).

#include <QByteArray>
#include <QByteArrayView>

namespace nelmo {

// Appends the bytes, making room ahead first when there is too little: as much again as the buffer
// holds, at most 16 MiB at a time.
void appendGrowingInPlace(QByteArray& buffer, QByteArrayView bytes);

} // namespace nelmo

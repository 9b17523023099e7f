#pragma once

#include "common/json.h"

#include <QByteArrayView>

namespace nelmo {

// How many of a line's first bytes replyStorage needs to tell the storage of its value.
qsizetype replyHeadBytes();

// The storage a line's parsed value is made in, told from the line's first bytes. The proxies report
// (megabytes, read in place by its one consumer, then dropped whole) gets blocks of its own: the parse
// takes its memory by bumping a pointer, away from the heap the window's thread uses, and dropping it
// gives back a few blocks instead of a hundred thousand nodes. Every other line keeps the shared heap:
// its pieces move into values that live on, which would keep a whole block alive, and moving a value
// into one made in another storage copies it.
json::storage_ptr replyStorage(QByteArrayView head);

} // namespace nelmo

#pragma once

#include "core/service/reply_reader.h"

#include <QObject>
#include <functional>
#include <memory>

namespace nelmo {

// What the reader gives back to its owner's thread, in the order of the stream.
struct ReadBatch {
    std::vector<ReadLine> lines;
    // A line outgrew the cap: nothing after it is read.
    bool overflowed = false;
    // The end of the stream has been read.
    bool ended = false;
};

// Runs a ReplyReader on the background pool for a connection: chunks are pushed from the owner's thread in
// order, read one at a time off that thread, and what they give comes back to the owner's thread in order
// (`deliver`, called there). The bytes pushed and not yet read are counted: while they exceed
// kMaxUnreadBytes the owner is `behind` and should stop reading its socket, so a core that writes faster
// than its lines are parsed waits in the socket instead of filling this process's memory; `deliver` runs
// once it has caught up. Destroying the reader drops what is still queued, and nothing is delivered after.
class BackgroundReplyReader {
public:
    static constexpr qsizetype kMaxUnreadBytes = qsizetype(16) * 1024 * 1024;

    // `owner` is the object whose thread gets the batches; it must outlive this reader.
    BackgroundReplyReader(qsizetype maxLineBytes, QObject* owner, std::function<void(ReadBatch)> deliver);
    ~BackgroundReplyReader();
    BackgroundReplyReader(const BackgroundReplyReader&) = delete;
    BackgroundReplyReader& operator=(const BackgroundReplyReader&) = delete;

    void push(QByteArray chunk);
    // The end of the stream; a batch with `ended` follows the last lines.
    void finish();
    bool isBehind() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace nelmo

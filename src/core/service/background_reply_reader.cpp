/*
 * Reads one connection's stream on background workers and posts what it finds to the owner's
 * thread. Pushed chunks wait in a queue, a single drain feeds them to the ReplyReader, and the
 * resulting batches travel back as queued calls. The state sits in `Shared`, which the drain and
 * the posted calls keep alive, so it can outlast the BackgroundReplyReader. The mutex guards the
 * queue and its flags; the unread count is atomic, so `isBehind` takes no lock.
 */
#include "core/service/background_reply_reader.h"

#include "common/background_task.h"

#include <QMetaObject>
#include <QMutex>
#include <atomic>
#include <deque>

namespace nelmo {

struct BackgroundReplyReader::Shared : std::enable_shared_from_this<Shared> {
    // A chunk of the stream, or its end when none.
    using Item = std::optional<QByteArray>;

    Shared(qsizetype maxLineBytes, QObject* owner, std::function<void(ReadBatch)> deliver)
        : reader(maxLineBytes)
        , owner(owner)
        , deliver(std::move(deliver)) {}

    void enqueue(Item item) {
        const QMutexLocker lock(&mutex);
        if (stopped) {
            return;
        }
        queue.push_back(std::move(item));
        if (!draining) {
            draining = true;
            startInBackground([self = shared_from_this()] { self->drain(); });
        }
    }

    // Reads the queue until it is empty; only one drain runs at a time, so the stream stays in order.
    void drain() {
        while (std::optional<Item> item = next()) {
            const qsizetype size = *item ? (*item)->size() : 0;
            ReadBatch batch;
            if (*item) {
                batch.lines = reader.read(std::move(**item));
            } else {
                batch.lines = reader.finish();
                batch.ended = true;
            }
            batch.overflowed = reader.overflowed() && !overflowReported;
            overflowReported = reader.overflowed();
            const qsizetype before = unread.fetch_sub(size);
            // True for a chunk that brings the count below the limit: from 16 MiB, a chunk of 64
            // KiB leaves 16320 KiB. The batch is then posted even without lines, since an owner
            // that stopped reading needs the call to go on.
            const bool caughtUp = before >= kMaxUnreadBytes && before - size < kMaxUnreadBytes;
            if (!batch.lines.empty() || batch.overflowed || batch.ended || caughtUp) {
                post(std::move(batch));
            }
        }
    }

    // An outer none means there is nothing to do; a value that itself holds none is the end of the
    // stream.
    std::optional<Item> next() {
        const QMutexLocker lock(&mutex);
        if (queue.empty() || stopped) {
            // Cleared under the same lock as the emptiness check, so a chunk pushed at this moment
            // is either seen here or starts a new drain.
            draining = false;
            return std::nullopt;
        }
        Item item = std::move(queue.front());
        queue.pop_front();
        return item;
    }

    void post(ReadBatch batch) {
        // Under the lock: once the owner has stopped the reader, no call can reach it any more.
        const QMutexLocker lock(&mutex);
        if (stopped) {
            return;
        }
        QMetaObject::invokeMethod(
            owner,
            [self = shared_from_this(), batch = std::move(batch)]() mutable {
                // Drops a batch that was posted before `stop` but runs after it. The flag is read
                // without the lock, which relies on the reader being destroyed on the owner's
                // thread.
                if (!self->stopped) {
                    self->deliver(std::move(batch));
                }
            },
            Qt::QueuedConnection);
    }

    void stop() {
        const QMutexLocker lock(&mutex);
        stopped = true;
        queue.clear();
    }

    QMutex mutex;
    std::deque<Item> queue;
    bool draining = false;
    bool stopped = false;
    std::atomic<qsizetype> unread = 0;
    // Touched by the one running drain only.
    ReplyReader reader;
    bool overflowReported = false;
    QObject* const owner;
    const std::function<void(ReadBatch)> deliver;
};

BackgroundReplyReader::BackgroundReplyReader(qsizetype maxLineBytes, QObject* owner,
                                             std::function<void(ReadBatch)> deliver)
    : m_shared(std::make_shared<Shared>(maxLineBytes, owner, std::move(deliver))) {}

BackgroundReplyReader::~BackgroundReplyReader() {
    m_shared->stop();
}

void BackgroundReplyReader::push(QByteArray chunk) {
    if (chunk.isEmpty()) {
        return;
    }
    // Counted before it is queued; otherwise a worker could subtract the chunk first and take the
    // count below zero.
    m_shared->unread += chunk.size();
    m_shared->enqueue(std::move(chunk));
}

void BackgroundReplyReader::finish() {
    m_shared->enqueue(std::nullopt);
}

bool BackgroundReplyReader::isBehind() const {
    return m_shared->unread.load() >= kMaxUnreadBytes;
}

} // namespace nelmo

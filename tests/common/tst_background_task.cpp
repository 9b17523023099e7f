// Background tasks: what the worker made comes back moved, and a JSON value nested as deeply as the parser
// allows can be walked on a worker however small the platform's default thread stack is.

#include "common/background_task.h"
#include "common/json.h"
#include "support/wait.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace nelmo;

namespace {

// Counts the copies made of it; moves are free.
struct CopyCounted {
    std::shared_ptr<int> copies = std::make_shared<int>(0);

    CopyCounted() = default;
    CopyCounted(const CopyCounted& other)
        : copies(other.copies) {
        ++*copies;
    }
    CopyCounted(CopyCounted&&) = default;
    CopyCounted& operator=(const CopyCounted& other) {
        copies = other.copies;
        ++*copies;
        return *this;
    }
    CopyCounted& operator=(CopyCounted&&) = default;
};

// Threads made from now on get this stack unless they ask for a size of their own, as a low stack limit
// (`ulimit -s`) gives them.
void setDefaultThreadStack(std::size_t bytes) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

// Marks its release after a pause long enough for the awaiting thread to resume first if it may. Moves
// only: the one holder left marks it.
struct SlowRelease {
    std::shared_ptr<std::atomic<bool>> released;

    explicit SlowRelease(std::shared_ptr<std::atomic<bool>> flag)
        : released(std::move(flag)) {}
    SlowRelease(SlowRelease&&) = default;
    ~SlowRelease() {
        if (released) {
            QThread::msleep(100);
            *released = true;
        }
    }
};

} // namespace

class TestBackgroundTask : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setDefaultThreadStack(64 * 1024); }

    void resultIsMovedBackNotCopied() {
        const CopyCounted result = test::await(runInBackground([] { return CopyCounted(); }));
        QCOMPARE(*result.copies, 0);
    }

    void failureReachesTheCaller() {
        QVERIFY_THROWS_EXCEPTION(
            JsonError, test::await(runInBackground([] { return parseJson(std::string_view("{")); })));
    }

    void deepestValueIsWalkedOnAWorker() {
        const std::size_t depth = kMaxJsonDepth;
        const std::string text = std::string(depth, '[') + std::string(depth, ']');
        const bool walked = test::await(runInBackground([text] {
            const json::value parsed = parseJson(text);
            const json::value copy = parsed;
            return copy == parsed && serializeJson(copy).size() == qsizetype(text.size());
        }));
        QVERIFY(walked);
    }

    // The loop's thread keeps the upper hand over the workers, for awaited and unawaited work alike.
    void workersRunBelowTheCallingThread() {
        const int own = ::getpriority(PRIO_PROCESS, ::id_t(::gettid()));
        const int awaited = test::await(runInBackground([] { return ::getpriority(PRIO_PROCESS, 0); }));
        QCOMPARE(awaited, std::min(own + kBackgroundNiceIncrement, 19));
        QSemaphore done;
        std::atomic<int> unawaited = 0;
        startInBackground([&] {
            unawaited = ::getpriority(PRIO_PROCESS, 0);
            done.release();
        });
        QVERIFY(done.tryAcquire(1, 10'000));
        QCOMPARE(unawaited.load(), awaited);
    }

    // What the task captured is gone by the time its caller resumes, even when releasing it takes a while.
    void captureIsReleasedBeforeTheCallerResumes() {
        const auto released = std::make_shared<std::atomic<bool>>(false);
        test::await(
            runInBackground([capture = SlowRelease(released)] { return capture.released != nullptr; }));
        QVERIFY(released->load());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundTask)
#include "tst_background_task.moc"

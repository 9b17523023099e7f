/*
 * Drives an on-disk image cache, and the view source built on it, against a local HTTP stub, from
 * download to display. Each test builds a CacheWorld before its cache, so the cache's folder lies
 * in a temporary home and the server answers from fixed routes. The download() helper turns the
 * cache's ready and failed signals into one optional result, which the tests compare with what
 * lookup() reports. The tests of age and eviction also put a virtual clock in place before the
 * cache and step it by hand instead of waiting.
 */
#include "support/http_stub.h"
#include "support/temp_home.h"
#include "support/virtual_time.h"
#include "ui/kit/images/image_cache.h"
#include "ui/kit/images/image_cache_source.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHttpServerResponse>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// PNG is lossless, so a test can compare a stored file's pixel with exactly the color that was
// served.
QByteArray pngOf(QColor color) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A temporary home with a server of icons on 127.0.0.1.
struct CacheWorld {
    // Must stay declared before folder, whose initializer calls home.filePath().
    test::TempHome home;
    test::HttpStub server;
    QString folder = home.filePath("icons");

    CacheWorld() {
        server.route("/red.png", [] { return QHttpServerResponse("image/png", pngOf(Qt::red)); });
        server.route("/aged.png", [] {
            QHttpServerResponse response("image/png", pngOf(Qt::blue));
            response.addHeader("Cache-Control", "public, max-age=60");
            return response;
        });
        server.route("/page.html",
                     [] { return QHttpServerResponse("text/html", QByteArray("<html></html>")); });
        server.route("/missing.png",
                     [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound); });
        server.route("/large.png", [] { return QHttpServerResponse("image/png", QByteArray(4096, 'x')); });
    }

    QUrl url(const QString& path) const { return server.url(path); }
};

// Refreshes the URL and waits (at most 10 s) for the outcome: the stored file, or none.
std::optional<QString> download(ImageCache& cache, const QUrl& url) {
    // Both spies stand before refresh(), so an outcome told during that very call is counted too.
    // A timeout and a failed signal both come back as nullopt.
    QSignalSpy ready(&cache, &ImageCache::ready);
    QSignalSpy failed(&cache, &ImageCache::failed);
    cache.refresh(url);
    if (!QTest::qWaitFor([&] { return !ready.isEmpty() || !failed.isEmpty(); }, 10000) || ready.isEmpty()) {
        return std::nullopt;
    }
    return ready.first().at(1).toString();
}

} // namespace

class TestImageCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aDownloadIsKeptAndValid() {
        CacheWorld world;
        ImageCache cache(world.folder);
        const std::optional<QString> file = download(cache, world.url("/red.png"));
        // A failed QVERIFY returns from the test, so *file below is not read from an empty
        // optional.
        QVERIFY(file);
        QCOMPARE(QImage(*file).pixelColor(0, 0), QColor(Qt::red));
        const auto cached = cache.lookup(world.url("/red.png"));
        QVERIFY(cached && cached->valid);
        QCOMPARE(cached->file, *file);
        // A new cache over the same folder reads the index back.
        ImageCache again(world.folder);
        QVERIFY(again.lookup(world.url("/red.png")));
    }

    void validityFollowsTheServersMaxAge() {
        test::VirtualTime time;
        CacheWorld world;
        ImageCache cache(world.folder);
        QVERIFY(download(cache, world.url("/aged.png")));
        time.advance(59s);
        QVERIFY(cache.lookup(world.url("/aged.png"))->valid);
        time.advance(1s);
        // At 60 s of a max-age of 60 the entry has expired, yet lookup() still returns it: it is
        // marked invalid, not dropped. A URL that was not fetched gives nullopt instead.
        QVERIFY(!cache.lookup(world.url("/aged.png"))->valid);
        QVERIFY(cache.lookup(world.url("/red.png")) == std::nullopt);
    }

    void failuresKeepNothing_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("not found") << "/missing.png";
        QTest::newRow("not an image") << "/page.html";
        QTest::newRow("larger than the cap") << "/large.png";
        QTest::newRow("not http") << "file:///etc/hostname";
    }
    void failuresKeepNothing() {
        QFETCH(QString, url);
        CacheWorld world;
        ImageCacheLimits limits;
        // The 4096-byte body of /large.png is over this cap.
        limits.maxDownloadBytes = 1024;
        ImageCache cache(world.folder, limits);
        const QUrl target = url.startsWith('/') ? world.url(url) : QUrl(url);
        QVERIFY(!download(cache, target));
        QVERIFY(!cache.lookup(target));
    }

    void theLeastRecentlyUsedGoesFirst() {
        test::VirtualTime time;
        CacheWorld world;
        ImageCacheLimits limits;
        limits.maxEntries = 2;
        ImageCache cache(world.folder, limits);
        QVERIFY(download(cache, world.url("/red.png")));
        time.advance(1s);
        const std::optional<QString> aged = download(cache, world.url("/aged.png"));
        QVERIFY(aged);
        time.advance(1s);
        // This lookup counts as a use. Red was stored at 0 s and used at 2 s, aged was stored at 1
        // s; when a third entry arrives at 3 s with room for two, aged is the least recent and
        // leaves together with its file.
        QVERIFY(cache.lookup(world.url("/red.png")));
        time.advance(1s);
        // The query makes this an entry of its own beside /red.png.
        QVERIFY(download(cache, world.url("/red.png?size=2")));
        QVERIFY(!cache.lookup(world.url("/aged.png")));
        QVERIFY(!QFile::exists(*aged));
        QVERIFY(cache.lookup(world.url("/red.png")));
    }

    void aViewShowsTheCachedFileAtOnce() {
        CacheWorld world;
        ImageCache cache(world.folder);
        const std::optional<QString> file = download(cache, world.url("/red.png"));
        QVERIFY(file);
        ImageCacheSource source(cache);
        source.setUrl(world.url("/red.png"));
        // No event loop runs between setUrl() and this check, so a cached image has to be Ready
        // within the call itself.
        QCOMPARE(source.status(), ImageCacheSource::Status::Ready);
        QCOMPARE(source.source(), QUrl::fromLocalFile(*file));
    }

    void aViewFollowsANewUrl() {
        CacheWorld world;
        ImageCache cache(world.folder);
        ImageCacheSource source(cache);
        source.setUrl(world.url("/missing.png"));
        // The outcome needs the event loop, which only QTRY_COMPARE runs, so Loading can still be
        // seen here.
        QCOMPARE(source.status(), ImageCacheSource::Status::Loading);
        QTRY_COMPARE(source.status(), ImageCacheSource::Status::Failed);
        source.setUrl(world.url("/red.png"));
        QTRY_COMPARE(source.status(), ImageCacheSource::Status::Ready);
        QCOMPARE(QImage(source.source().toLocalFile()).pixelColor(0, 0), QColor(Qt::red));
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_image_cache.moc"

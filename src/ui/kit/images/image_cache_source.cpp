/*
 * Turns a URL into a local file to show, together with a status. Setting the URL clears the old
 * source, shows a cached file even when outdated, and asks the cache for a download unless that
 * file is still valid; the cache's signals then bring the outcome.
 */
#include "ui/kit/images/image_cache_source.h"

#include "ui/kit/images/image_cache.h"

namespace nelmo {

ImageCacheSource::ImageCacheSource(QObject* parent)
    : QObject(parent) {}

ImageCacheSource::ImageCacheSource(ImageCache& cache, QObject* parent)
    : QObject(parent)
    , m_cache(&cache) {}

ImageCache& ImageCacheSource::cache() {
    if (!m_cache) {
        m_cache = &ImageCache::instance();
    }
    // Tracked apart from the pointer, which a constructor may already have set without connecting.
    if (!m_listening) {
        m_listening = true;
        connect(m_cache, &ImageCache::ready, this, [this](const QUrl& url, const QString& file) {
            // The cache may serve many views, so results for other URLs, including this view's
            // earlier ones, are ignored.
            if (url == m_url) {
                show(file);
            }
        });
        connect(m_cache, &ImageCache::failed, this, [this](const QUrl& url) {
            // A failed renewal keeps the outdated file on show.
            if (url == m_url && m_status != Status::Ready) {
                setStatus(Status::Failed);
            }
        });
    }
    return *m_cache;
}

void ImageCacheSource::setUrl(const QUrl& url) {
    if (url == m_url) {
        return;
    }
    m_url = url;
    Q_EMIT urlChanged();
    m_source.clear();
    Q_EMIT sourceChanged();
    if (url.isEmpty()) {
        setStatus(Status::Empty);
        return;
    }
    const std::optional<ImageCache::Cached> cached = cache().lookup(url);
    if (cached) {
        show(cached->file);
        if (cached->valid) {
            return;
        }
    } else {
        // Set before the refresh, which may report failure at once; set afterwards, it would
        // overwrite that.
        setStatus(Status::Loading);
    }
    cache().refresh(url);
}

void ImageCacheSource::show(const QString& file) {
    m_source = QUrl::fromLocalFile(file);
    Q_EMIT sourceChanged();
    setStatus(Status::Ready);
}

void ImageCacheSource::setStatus(Status status) {
    if (status == m_status) {
        return;
    }
    m_status = status;
    Q_EMIT statusChanged();
}

} // namespace nelmo

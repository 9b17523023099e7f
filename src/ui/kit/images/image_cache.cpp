/*
 * Keeps downloaded images in a folder, with an in-memory table of entries that is mirrored to an
 * index file. A lookup answers from the table alone; a refresh downloads, checks that the body is
 * an image, stores it under a new name, evicts what exceeds the limits and then signals the
 * result. Times are milliseconds since the epoch, while the limits and the server's max-age are in
 * seconds. The index is read once, on construction, and written at once after a store but with a
 * delay after a lookup.
 */
#include "ui/kit/images/image_cache.h"

#include "common/common_print.h"
#include "common/json.h"
#include "common/timer_source.h"
#include "net/nelmo_http_overrides.h"
#include "net/url_redaction.h"
#include "storage/app_path.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>

namespace nelmo {

namespace {

qint64 nowMs() {
    return timerSource().now().microsecondsSinceEpoch() / 1000;
}

QString keyOf(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

// The seconds of a "max-age" directive, when the header has one above zero.
std::optional<qint64> maxAgeOf(const QByteArray& cacheControl) {
    // The directive must start the header or follow a comma or space, so a longer name ending in
    // "max-age" does not match. "public, max-age=600" gives 600; "max-age=0" and a number too
    // large for 64 bits give none, and the default validity applies.
    static const QRegularExpression maxAge(QStringLiteral("(?:^|[,\\s])max-age=(\\d+)"));
    const QRegularExpressionMatch match = maxAge.match(QString::fromLatin1(cacheControl));
    const qint64 seconds = match.hasMatch() ? match.captured(1).toLongLong() : 0;
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

// The image format the bytes hold, or empty when they are no image.
QByteArray imageFormatOf(const QByteArray& body) {
    // The format is detected from the content, not from the URL or a header; it also becomes the
    // file's extension.
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() ? reader.format() : QByteArray();
}

} // namespace

ImageCache::ImageCache(const QString& folder, ImageCacheLimits limits, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_limits(limits) {
    QDir().mkpath(m_folder);
    NelmoHttpOverrides::useFor(m_network);
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(1000);
    connect(&m_saveSoon, &QTimer::timeout, this, &ImageCache::saveIndex);
    loadIndex();
}

ImageCache::~ImageCache() {
    // A running timer means marks of use not yet written, which would be lost here.
    if (m_saveSoon.isActive()) {
        saveIndex();
    }
}

ImageCache& ImageCache::instance() {
    // Goes with the application object, before the network and timers it uses.
    static ImageCache* const cache =
        new ImageCache(AppPath::instance().homeDirPath() + QStringLiteral("/imageCache"), {}, qApp);
    return *cache;
}

std::optional<ImageCache::Cached> ImageCache::lookup(const QUrl& url) {
    const auto entry = m_entries.find(keyOf(url));
    if (entry == m_entries.end()) {
        return std::nullopt;
    }
    entry->lastUsed = nowMs();
    saveIndexSoon();
    // An outdated file is returned too, marked as not valid, so that the caller can show it while
    // a new one loads.
    return Cached{m_folder + QLatin1Char('/') + entry->file, nowMs() < entry->validUntil};
}

void ImageCache::refresh(const QUrl& url) {
    const QString key = keyOf(url);
    if (m_downloading.contains(key)) {
        return;
    }
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // Emitted before this call returns, unlike the outcome of a download, so callers must have
        // their state set beforehand.
        Q_EMIT failed(url);
        return;
    }
    m_downloading.insert(key);
    QNetworkRequest request(url);
    request.setTransferTimeout(int(m_limits.timeout.count()));
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network.get(request);
    const qint64 cap = m_limits.maxDownloadBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        // The total is -1 while the server gives no length, so the bytes received are checked as
        // well. Aborting finishes the reply with an error, which the handler below reports as a
        // failure.
        if (received > cap || total > cap) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, key] {
        reply->deleteLater();
        // Removed before any signal goes out, so that a receiver may ask for the same URL again.
        m_downloading.remove(key);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            commonPrint().log(QStringLiteral("icon download failed: %1").arg(loggableOrigin(url)),
                              LogLevel::debug);
            Q_EMIT failed(url);
            return;
        }
        finish(url, reply->readAll(), maxAgeOf(reply->rawHeader("Cache-Control")));
    });
}

void ImageCache::finish(const QUrl& url, const QByteArray& body, std::optional<qint64> maxAge) {
    const QByteArray format = imageFormatOf(body);
    if (format.isEmpty() || body.size() > m_limits.maxDownloadBytes) {
        Q_EMIT failed(url);
        return;
    }
    const qint64 validity = maxAge ? *maxAge : qint64(m_limits.defaultValidity.count());
    store(url, body, format, nowMs() + validity * 1000);
}

void ImageCache::store(const QUrl& url, const QByteArray& body, const QByteArray& format, qint64 validUntil) {
    const QString key = keyOf(url);
    // A new name for each download, so that views showing the old file by its name load the new one.
    const QString file =
        QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
        QLatin1Char('_') + QString::number(nowMs()) + QLatin1Char('.') + QString::fromLatin1(format);
    // The file gets its final name only on commit. A failure up to then leaves the old file and
    // its entry as they were.
    QSaveFile out(m_folder + QLatin1Char('/') + file);
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
        Q_EMIT failed(url);
        return;
    }
    if (m_entries.contains(key)) {
        QFile::remove(m_folder + QLatin1Char('/') + m_entries.value(key).file);
    }
    m_entries.insert(key, {file, validUntil, nowMs()});
    evict();
    // Not left to the timer: the old index may name files that were just removed.
    saveIndex();
    Q_EMIT ready(url, m_folder + QLatin1Char('/') + file);
}

void ImageCache::evict() {
    // 30 days are 2,592,000 seconds, hence 2,592,000,000 milliseconds to subtract.
    const qint64 unusedSince = nowMs() - qint64(m_limits.unusedLifetime.count()) * 1000;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->lastUsed < unusedSince) {
            QFile::remove(m_folder + QLatin1Char('/') + it->file);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // Each round scans the whole table for the least recent use. After a store the table is
    // normally one entry over, so one round is enough.
    while (m_entries.size() > m_limits.maxEntries) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->lastUsed < oldest->lastUsed) {
                oldest = it;
            }
        }
        remove(oldest.key());
    }
}

void ImageCache::remove(const QString& key) {
    // The file goes first, since its name is known only from the entry.
    QFile::remove(m_folder + QLatin1Char('/') + m_entries.value(key).file);
    m_entries.remove(key);
}

void ImageCache::loadIndex() {
    QFile file(m_folder + QStringLiteral("/index.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // A missing key or a value of the wrong type throws as bad JSON does, so one broken entry
    // empties the whole table.
    try {
        const json::value index = parseJson(file.readAll());
        for (const auto& [url, value] : index.as_object()) {
            const json::object& entry = value.as_object();
            const QString name = toQString(entry.at("file").as_string());
            // Only plain names of this folder: the index is data, not paths.
            if (name.contains(QLatin1Char('/')) || !QFile::exists(m_folder + QLatin1Char('/') + name)) {
                continue;
            }
            m_entries.insert(toQString(url), {name, entry.at("validUntil").to_number<qint64>(),
                                              entry.at("lastUsed").to_number<qint64>()});
        }
    } catch (const std::exception& error) {
        commonPrint().log(QStringLiteral("image cache index unreadable, starting empty: %1")
                              .arg(QString::fromUtf8(error.what())),
                          LogLevel::warning);
        m_entries.clear();
    }
    // Entries may have passed the unused limit while the application was not running.
    evict();
}

void ImageCache::saveIndexSoon() {
    // A running timer is not restarted, so steady lookups cannot put off the write: marks at 0 and
    // 0.9 seconds are both written at 1 second.
    if (!m_saveSoon.isActive()) {
        m_saveSoon.start();
    }
}

void ImageCache::saveIndex() {
    json::object index;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        index[toJsonString(it.key())] = json::object{
            {"file", toJsonString(it->file)}, {"validUntil", it->validUntil}, {"lastUsed", it->lastUsed}};
    }
    // The previous index stays whole until commit replaces it. A failure is only logged, and the
    // table in memory remains in use.
    QSaveFile out(m_folder + QStringLiteral("/index.json"));
    if (!out.open(QIODevice::WriteOnly) || out.write(serializeJson(index)) < 0 || !out.commit()) {
        commonPrint().log(QStringLiteral("image cache index not saved"), LogLevel::warning);
    }
}

} // namespace nelmo

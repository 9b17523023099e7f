#pragma once

// The file cache of downloaded icons (group icons named by URL in a profile). Files live in one folder
// under the home folder with an index of their URLs, validity dates and last use. A file stays valid
// for the server's max-age, or 7 days; at most 200 files are kept (the least recently used go first)
// and a file unused for 30 days goes. Downloads are http and https only, at most 2 MiB, bounded in time,
// and only images are kept: anything else is a failure, which leaves a stale file in place.

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

namespace nelmo {

struct ImageCacheLimits {
    int maxEntries = 200;
    qint64 maxDownloadBytes = 2 * 1024 * 1024;
    std::chrono::seconds defaultValidity = std::chrono::hours(24 * 7);
    std::chrono::seconds unusedLifetime = std::chrono::hours(24 * 30);
    std::chrono::milliseconds timeout{30000};
};

class ImageCache : public QObject {
    Q_OBJECT

public:
    // Keeps its files and index in `folder` (made when missing).
    explicit ImageCache(const QString& folder, ImageCacheLimits limits = {}, QObject* parent = nullptr);

    ~ImageCache() override;

    // The application's cache, under the home folder; needs the application object.
    static ImageCache& instance();

    struct Cached {
        QString file;
        // Before its validity date.
        bool valid = false;
    };
    // The file kept for the URL, marked as used now.
    std::optional<Cached> lookup(const QUrl& url);
    // Downloads the URL again unless a download of it runs already; `ready` or `failed` follows.
    void refresh(const QUrl& url);

Q_SIGNALS:
    void ready(const QUrl& url, const QString& file);
    void failed(const QUrl& url);

private:
    struct Entry {
        QString file;
        qint64 validUntil = 0;
        qint64 lastUsed = 0;
    };

    void finish(const QUrl& url, const QByteArray& body, std::optional<qint64> maxAge);
    void store(const QUrl& url, const QByteArray& body, const QByteArray& format, qint64 validUntil);
    void evict();
    void remove(const QString& key);
    void loadIndex();
    void saveIndex();
    // Marks of use are written together, a second after the first.
    void saveIndexSoon();

    QString m_folder;
    ImageCacheLimits m_limits;
    QHash<QString, Entry> m_entries;
    QSet<QString> m_downloading;
    QTimer m_saveSoon;
    QNetworkAccessManager m_network;
};

} // namespace nelmo

#pragma once

// The file to show for an icon URL (QML `ImageCacheSource`): the cached file at once when there is one,
// a fresh download when it is missing or out of date. A new URL is looked up afresh, so a view that is
// reused for another row shows that row's icon.

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ImageCache;

class ImageCacheSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // A local file URL, or empty while there is nothing to show.
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit ImageCacheSource(QObject* parent = nullptr);
    // Over another cache than the application's (tests).
    ImageCacheSource(ImageCache& cache, QObject* parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    QUrl source() const { return m_source; }
    Status status() const { return m_status; }

Q_SIGNALS:
    void urlChanged();
    void sourceChanged();
    void statusChanged();

private:
    // The cache, taken at the first URL: a view that never gets one touches no folder.
    ImageCache& cache();
    void show(const QString& file);
    void setStatus(Status status);

    ImageCache* m_cache = nullptr;
    bool m_listening = false;
    QUrl m_url;
    QUrl m_source;
    Status m_status = Status::Empty;
};

} // namespace nelmo

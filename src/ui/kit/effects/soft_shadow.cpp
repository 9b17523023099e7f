#include "ui/kit/effects/soft_shadow.h"

#include "common/background_task.h"
#include "common/shared_memo.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <optional>

namespace nelmo {

namespace {

// Looks met at once are few (cards of a grid share one); more still leave the memory bounded.
constexpr qsizetype kMaxSharedLooks = 32;

// The picture of a look, blurred once for every item of that look (a page of equal cards made its
// pictures one by one in the frame that showed them) and on the background pool: items make their nodes
// on the render thread while the window's thread waits, and a large card's blur took a third of the
// frame that opened its page. Until its picture is made an item shows the one it had, or none; it is
// told to update when the picture is ready.
class ShadowPictures {
public:
    std::optional<QImage> pictureOrRequest(const SoftShadowLook& look, QQuickItem* item) {
        if (std::optional<QImage> made = m_made.find(look)) {
            return made;
        }
        {
            const QMutexLocker locked(&m_lock);
            QList<QPointer<QQuickItem>>& waiting = m_waiting[look];
            waiting.append(QPointer<QQuickItem>(item));
            if (waiting.size() > 1) {
                return std::nullopt;
            }
        }
        startInBackground([this, look] {
            m_made.insert(look, softShadowImage(look));
            QList<QPointer<QQuickItem>> waiting;
            {
                const QMutexLocker locked(&m_lock);
                waiting = m_waiting.take(look);
            }
            QCoreApplication* application = QCoreApplication::instance();
            if (!application) {
                return;
            }
            // The items live on the window's thread: only there is it known whether they still do.
            QMetaObject::invokeMethod(
                application,
                [waiting] {
                    for (const QPointer<QQuickItem>& item : waiting) {
                        if (item) {
                            item->update();
                        }
                    }
                },
                Qt::QueuedConnection);
        });
        return std::nullopt;
    }

private:
    SharedMemo<SoftShadowLook, QImage> m_made{kMaxSharedLooks};
    QMutex m_lock;
    QHash<SoftShadowLook, QList<QPointer<QQuickItem>>> m_waiting;
};

// Never destroyed: a picture may still be in the making on the pool while the process ends.
ShadowPictures& shadowPictures() {
    static auto* const pictures = new ShadowPictures;
    return *pictures;
}

} // namespace

SoftShadow::SoftShadow(QQuickItem* parent)
    : QQuickItem(parent) {
    m_look.color = Qt::black;
    setFlag(ItemHasContents);
}

// The picture is shown as a texture of its own rather than painted into a painted item's: that took a
// second picture as large, cleared, drawn and then copied whole when the painter began on it.
QSGNode* SoftShadow::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    SoftShadowLook look = m_look;
    const int grown = 2 * margin();
    look.shape = QSizeF(width() - grown, height() - grown);
    look.devicePixelRatio = window()->effectiveDevicePixelRatio();
    auto* image = static_cast<QSGImageNode*>(node);
    if (image && look == m_shownLook) {
        image->setRect(boundingRect());
        return image;
    }
    const std::optional<QImage> made = shadowPictures().pictureOrRequest(look, this);
    if (!made) {
        if (image) {
            image->setRect(boundingRect());
        }
        return image;
    }
    const QImage& picture = *made;
    if (picture.isNull()) {
        delete image;
        m_shownLook = {};
        return nullptr;
    }
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    image->setTexture(window()->createTextureFromImage(picture));
    image->setRect(boundingRect());
    m_shownLook = look;
    return image;
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void SoftShadow::setLook(const SoftShadowLook& look) {
    if (look == m_look) {
        return;
    }
    m_look = look;
    Q_EMIT appearanceChanged();
    update();
}

void SoftShadow::setColor(const QColor& color) {
    SoftShadowLook look = m_look;
    look.color = color;
    setLook(look);
}

void SoftShadow::setCornerRadius(double radius) {
    SoftShadowLook look = m_look;
    look.cornerRadius = radius;
    setLook(look);
}

void SoftShadow::setBlur(double blur) {
    SoftShadowLook look = m_look;
    look.blur = blur;
    setLook(look);
}

} // namespace nelmo

#pragma once

// `ContainerTransition`: runs the container transform (container_transform.h) between a row's rectangle
// and its page's, forward when opened and back when closed, reversing from where it stands when asked
// mid-way. QML binds the drawn rectangle and the two opacities.

#include "ui/kit/container_transform.h"

#include <QObject>
#include <QRectF>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ContainerTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The row's rectangle and the page's, in the coordinates the container is drawn in.
    Q_PROPERTY(QRectF beginRect READ beginRect WRITE setBeginRect NOTIFY frameChanged)
    Q_PROPERTY(QRectF endRect READ endRect WRITE setEndRect NOTIFY frameChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(double progress READ progress NOTIFY frameChanged)
    Q_PROPERTY(QRectF rect READ rect NOTIFY frameChanged)
    Q_PROPERTY(double openOpacity READ openOpacity NOTIFY frameChanged)
    Q_PROPERTY(double closedOpacity READ closedOpacity NOTIFY frameChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { Dismissed, Forward, Reverse, Completed };
    Q_ENUM(Status)

    explicit ContainerTransition(QObject* parent = nullptr);

    QRectF beginRect() const { return m_begin; }
    void setBeginRect(const QRectF& rect);
    QRectF endRect() const { return m_end; }
    void setEndRect(const QRectF& rect);
    int duration() const { return m_duration; }
    void setDuration(int duration);
    double progress() const { return m_progress; }
    QRectF rect() const { return frame().rect; }
    double openOpacity() const { return frame().openOpacity; }
    double closedOpacity() const { return frame().closedOpacity; }
    Status status() const { return m_status; }

    // Whether the motion changed direction before it ended.
    bool interrupted() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void frameChanged();
    void durationChanged();
    void statusChanged();
    void opened();
    void closed();

private:
    container_transform::Frame frame() const;
    void run(Status direction, double target);
    void setStatus(Status status);
    void setProgress(double progress);

    QRectF m_begin;
    QRectF m_end;
    int m_duration = container_transform::kDurationMs;
    double m_progress = 0;
    Status m_status = Status::Dismissed;
    Status m_lastStatus = Status::Dismissed;
    QVariantAnimation m_animation;
};

} // namespace nelmo

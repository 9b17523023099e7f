#pragma once

// Makes what QML creates asynchronously (a loader's page, the rows of a list made inside it) in short
// slices, each followed by a turn of the event loop: input, timers and frames are answered between them.
// Qt Quick's own controller works in slices of two thirds of a frame when it draws on the main thread,
// which together with the frame held the window longer than a frame.

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

namespace nelmo {

class SlicedIncubation final : public QObject, public QQmlIncubationController {
public:
    explicit SlicedIncubation(QObject* parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void incubateSlice();

    QTimer m_nextSlice;
};

} // namespace nelmo

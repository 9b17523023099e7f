#pragma once

// The pointer rules of the segmented tab bar, over segment indices (-1: none). A short press and
// release is a tap; a horizontal move past the drag threshold, or a press held 500 ms, makes it a drag.
// Pressing the highlighted segment and dragging moves the thumb with the pointer (thumb dragging); a drag
// from another segment only presses the segment under the pointer. The bar does not own its value:
// `currentIndex` is the owner's, and a choice is only reported through `chosen`.

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class SegmentedGestures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The owner's value; -1 when it is none of the segments.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QList<int> disabledIndices READ disabledIndices WRITE setDisabledIndices NOTIFY
                   disabledIndicesChanged)
    // Where the thumb stands or slides to.
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY highlightedIndexChanged)
    // The segment under a pressing pointer.
    Q_PROPERTY(int pressedIndex READ pressedIndex NOTIFY pressedIndexChanged)
    Q_PROPERTY(bool thumbDragging READ thumbDragging NOTIFY thumbDraggingChanged)
    // Horizontal distance after which a press becomes a drag.
    Q_PROPERTY(double dragThreshold READ dragThreshold WRITE setDragThreshold NOTIFY dragThresholdChanged)

public:
    explicit SegmentedGestures(QObject* parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    // Ignored while the thumb is dragged; otherwise the thumb slides to the new value.
    void setCurrentIndex(int index);
    QList<int> disabledIndices() const { return m_disabled; }
    void setDisabledIndices(const QList<int>& indices);
    int highlightedIndex() const { return m_highlighted; }
    int pressedIndex() const { return m_pressed; }
    bool thumbDragging() const;
    double dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(double threshold);

    // A pointer went down on segment `index`.
    Q_INVOKABLE void press(int index);
    // The pointer moved `horizontalDistance` from where it went down and is over segment `index`;
    // `tooFar` when it lies beyond the drag-away limit.
    Q_INVOKABLE void move(int index, double horizontalDistance, bool tooFar);
    // The press has been held long enough to become a drag.
    Q_INVOKABLE void hold();
    // The pointer went up over segment `index`.
    Q_INVOKABLE void release(int index);
    // The pointer was taken away (the window lost it).
    Q_INVOKABLE void abandon();

Q_SIGNALS:
    void currentIndexChanged();
    void disabledIndicesChanged();
    void highlightedIndexChanged();
    void pressedIndexChanged();
    void thumbDraggingChanged();
    void dragThresholdChanged();
    // The user chose segment `index`, which differs from the owner's value.
    void chosen(int index);
    // The thumb is to spring back to full size (true) or shrink (false).
    void thumbScaleRequested(bool expanding);

private:
    bool isDisabled(int index) const;
    void setPressed(int index);
    void setHighlighted(int index);
    void setStartedOnSelected(std::optional<bool> started);
    void chooseHighlighted();

    void dragDown(int index);
    void dragUpdate(int index, bool tooFar);
    void dragEnd();
    void dragCancel();
    void tapUp(int index);

    int m_currentIndex = -1;
    QList<int> m_disabled;
    int m_highlighted = -1;
    int m_pressed = -1;
    std::optional<bool> m_startedOnSelected;
    bool m_startedOnDisabled = false;
    double m_dragThreshold = 10;
    // Whether a pointer is down, and whether its press became a drag.
    bool m_down = false;
    bool m_dragging = false;
    int m_downIndex = -1;
};

} // namespace nelmo

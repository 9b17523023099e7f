#pragma once

// The kit's geometry as QML reads it (singleton `KitGeometry`): the size rules of dialogs, the popup
// card's placement and the segmented tab bar's layout. The rules themselves live in their own files.

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class KitGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // No default argument: Qt 6.4 makes a default-constructible singleton with its constructor and never
    // calls create().
    explicit KitGeometry(QObject* parent);
    static KitGeometry* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE double dialogWidth(double viewWidth) const;
    Q_INVOKABLE double dialogContentMaxHeight(double viewHeight) const;

    // The card's top-left corner for a button whose top-left corner is at `target`, in an area of `area`.
    Q_INVOKABLE QPointF popupCardPosition(QPointF target, QSizeF card, QSizeF area) const;
    // The room a pill dropdown's list may take in an area of `areaHeight`: the pill's own x and width,
    // 6 below the pill, or ending 6 above it when the list opens upward.
    Q_INVOKABLE QRectF pillListRoom(QRectF pill, double areaHeight) const;

    // The segments' width and the row's height for labels of these sizes. The sizes come as a list of
    // variants: compiled bindings pass QML's array as it is and convert it to no list of sizes.
    Q_INVOKABLE QSizeF segmentedRow(const QVariantList& labelSizes, double minWidth, double maxWidth) const;
    Q_INVOKABLE int closestSegmentIndex(double x, int count, double segmentWidth) const;
    Q_INVOKABLE bool draggedTooFar(QPointF position, QSizeF size) const;
    Q_INVOKABLE QRectF thumbTarget(int index, double segmentWidth, double rowHeight) const;
    // The thumb drawn at `scale` behind segment `index` of `count` from its unscaled rectangle.
    Q_INVOKABLE QRectF scaledThumb(QRectF unscaled, double scale, int index, int count) const;
    Q_INVOKABLE QRectF moveThumbRectInBound(QRectF rect, double segmentWidth, double rowHeight,
                                            int count) const;
    Q_INVOKABLE double springProgress(double elapsedMs) const;
};

} // namespace nelmo

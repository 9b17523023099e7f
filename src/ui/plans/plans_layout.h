#pragma once

// Where the plans page puts its plans: the free plan apart from the paid ones, the hero and the grid,
// the grid's columns and card width, the featured card, and each card's window of the entry animation.

#include "airport/v2_plan_records.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

struct PlanSplit {
    // The first plan without a price of at least 1 cent.
    std::optional<V2PlanData> freePlan;
    // Every other plan in the panel's order, later zero-priced ones included.
    QList<V2PlanData> paid;

    // The hero: the free plan, else the first paid plan.
    std::optional<V2PlanData> hero() const;
    // The plans after the hero.
    QList<V2PlanData> grid() const;
    // The grid index of the featured card (the second paid plan, when there are three or more), or -1.
    int featuredIndex() const;
    // A grid card's place among the paid plans, from which its icon is chosen.
    int paidPosition(int gridIndex) const { return freePlan ? gridIndex : gridIndex + 1; }

    static PlanSplit of(const QList<V2PlanData>& plans);
};

struct PlanGrid {
    int columns = 1;
    double cardWidth = 0;

    bool operator==(const PlanGrid&) const = default;
};

// The page's numbers, for QML and tests.
class PlansGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double kWideWidth = 720;
    static constexpr double kGap = 14;

    using QObject::QObject;

    Q_INVOKABLE static bool wide(double width) { return width >= kWideWidth; }
    Q_INVOKABLE static double sideMargin(double width) { return wide(width) ? 72 : 40; }
    // The width the grid's cards share: the width less both margins, within 0 to 2000.
    Q_INVOKABLE static double usableWidth(double width);
    Q_INVOKABLE static int columns(double usable, int count) { return grid(usable, count).columns; }
    Q_INVOKABLE static double cardWidth(double usable, int count) { return grid(usable, count).cardWidth; }
    // Cards of 200 px or, to fit one more in a row, down to 150 px.
    static PlanGrid grid(double usable, int count);
    // The progress 0 to 1 (ease-out cubic) of entry item `index` at the animation's progress `t`.
    Q_INVOKABLE static double staggerProgress(int index, double t);
    // Below this the page scrolls instead of shrinking to fit the height.
    Q_INVOKABLE static double minimumScale() { return 0.8; }
};

} // namespace nelmo

#pragma once

#include "VehicleTable.h"

#include <QRectF>
#include <QSizeF>

#include <array>

// Frames of the profile screen's six section views: two columns on a tablet,
// one stack on a phone. Recomputed from the current sizes after every resize.
namespace TankLayout {

using Heights = std::array<qreal, VehicleTable::SectionCount>; // indexed by Section

struct Frames
{
    std::array<QRectF, VehicleTable::SectionCount> sections; // indexed by Section
    std::array<int, VehicleTable::SectionCount> z{};         // stacking: higher is on top
    QRectF scrollFrame;  // the scroll view's own frame (null: where the view put it)
    QSizeF contentSize;  // the scroll view's content size
    bool scrollEnabled = true;
};

// The section views' own heights (as the screen's interface lays them out).
Heights ownHeights(bool tablet);

// Tablet: W = scroll view width; the gap between the columns is 10 upright and 30
// in any other orientation.
Frames tablet(qreal scrollWidth, bool upright, const Heights &heights);
// Phone: the sections stacked in the order MAIN, GUNS, TURRETS, ENGINES,
// SUSPENSIONS, RADIOS, each counted as a whole number of points.
Frames phone(qreal viewWidth, qreal screenHeight, qreal buttonsHeight, const Heights &heights);

inline constexpr qreal GunsHeight = 1162;
inline constexpr qreal TabletContentHeight = 3556;

} // namespace TankLayout

#include "TankLayout.h"

#include "ModuleTree.h"

#include <cmath>

using S = VehicleTable::Section;

namespace TankLayout {

namespace {
constexpr int idx(S s) { return int(s); }
}

Heights ownHeights(bool tablet)
{
    // A section: its heading row, one row per value, and a module button row
    // (the gun section has its shell buttons too); the vehicle section starts
    // with the two column headers.
    const qreal heading = tablet ? 40 : 30;
    const qreal row = tablet ? 44 : 34;
    const qreal buttons = tablet ? 64 : 48;
    const qreal header = tablet ? 230 : 190;
    Heights h{};
    for (int s = 0; s < VehicleTable::SectionCount; ++s) {
        const auto section = S(s);
        qreal height = heading + row * qreal(VehicleTable::rowsOf(section).size());
        if (section == S::Main)
            height += header;
        else
            height += buttons;
        if (section == S::Guns)
            height += buttons;
        h[size_t(s)] = height;
    }
    return h;
}

Frames tablet(qreal scrollWidth, bool upright, const Heights &h)
{
    Frames f;
    // For a width of 1000 each column is 480 wide; the right one starts at 490 upright and at 510
    // otherwise.
    const qreal w = std::trunc(scrollWidth * 0.48);
    const qreal g = upright ? 10 : 30;
    const qreal x2 = w + g;
    const auto H = [&](S s) { return h[size_t(idx(s))]; };
    f.sections[idx(S::Main)] = QRectF(0, 0, w, H(S::Main));
    f.sections[idx(S::Turrets)] = QRectF(0, H(S::Main), w, H(S::Turrets));
    f.sections[idx(S::Suspensions)] = QRectF(0, H(S::Main) + H(S::Turrets), w, H(S::Suspensions));
    // The guns take the fixed GunsHeight instead of their entry in h, and the two frames below
    // start from the same constant. Change all three together, or the right column overlaps or
    // gaps.
    f.sections[idx(S::Guns)] = QRectF(x2, 0, w, GunsHeight);
    f.sections[idx(S::Engines)] = QRectF(x2, GunsHeight, w, H(S::Engines));
    f.sections[idx(S::Radios)] = QRectF(x2, GunsHeight + H(S::Engines), w, H(S::Radios));
    f.contentSize = QSizeF(scrollWidth, TabletContentHeight);
    return f;
}

Frames phone(qreal viewWidth, qreal screenHeight, qreal buttonsHeight, const Heights &h)
{
    Frames f;
    static const S order[] = {S::Main, S::Guns, S::Turrets, S::Engines, S::Suspensions, S::Radios};
    qreal containerHeight = 0;
    qreal y = 0;
    for (S s : order) {
        const qreal height = h[size_t(idx(s))];
        containerHeight += height;
        const qreal noted = std::trunc(height);
        f.sections[idx(s)] = QRectF(0, y, viewWidth, noted);
        y += noted;
    }
    f.scrollFrame = QRectF(0, buttonsHeight / 2, viewWidth, containerHeight);
    f.contentSize = QSizeF(viewWidth, 2 * containerHeight - screenHeight + 90 + buttonsHeight / 2);
    // Top of the stack first.
    static const S stacking[] = {S::Guns, S::Turrets, S::Engines, S::Suspensions, S::Radios, S::Main};
    // Counts down from the section count, so the guns get 6 and the vehicle section 1.
    int z = VehicleTable::SectionCount;
    for (S s : stacking)
        f.z[size_t(idx(s))] = z--;
    return f;
}

} // namespace TankLayout

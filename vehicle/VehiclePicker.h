#pragma once

#include "UnitRecord.h"

// The catalogue container (CataloguePicker) seen from the profile screen: the
// profile screen creates it by name through the ScreenFactory, hands over which
// column the pick fills and the record(s) it keeps, and pushes it. The
// catalogue then creates a new profile screen with both records (VehicleProfileScreen::setUnits).
class VehiclePicker
{
public:
    virtual ~VehiclePicker() = default;

    // unitNumber 1: the pick replaces column 1, `unit2` is the record kept for
    // column 2 and `unit1` is empty; unitNumber 2: the other way round. An empty
    // record stands for none.
    virtual void setPickContext(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2) = 0;
};

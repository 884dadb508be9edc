#pragma once

#include "services/AreaDescriptor.h"

class ScreenFactory;

// Registers the profile screen under "VehicleProfileScreen" (phone) and "VehicleProfileTablet" (tablet).
void registerVehicleScreens(ScreenFactory &factory);

// The area's descriptor: its screens.
extern const AreaDescriptor vehicleArea;

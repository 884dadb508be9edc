#pragma once

class ScreenFactory;

// Registers the profile screen under "VehicleProfileScreen" (phone) and "VehicleProfileTablet" (tablet).
void registerVehicleScreens(ScreenFactory &factory);

#pragma once

class ScreenFactory;

// Registers the profile screen under "TankVC" (phone) and "TankVC_iPad" (tablet).
void registerVehicleScreens(ScreenFactory &factory);

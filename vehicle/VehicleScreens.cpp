#include "VehicleScreens.h"

#include "VehicleProfileScreen.h"
#include "services/ScreenFactory.h"

void registerVehicleScreens(ScreenFactory &factory)
{
    const auto make = [](Services &services) -> Screen * { return new VehicleProfileScreen(services); };
    factory.registerScreen(QStringLiteral("VehicleProfileScreen"), make);
    factory.registerScreen(QStringLiteral("VehicleProfileTablet"), make);
}

const AreaDescriptor vehicleArea{"vehicle", registerVehicleScreens};

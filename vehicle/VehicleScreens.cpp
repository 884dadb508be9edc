/*
 * Both names share one maker, so phone and tablet get a new TankVC built from the given services.
 */
#include "VehicleScreens.h"

#include "TankVC.h"
#include "services/ScreenFactory.h"

void registerVehicleScreens(ScreenFactory &factory)
{
    const auto make = [](Services &services) -> Screen * { return new TankVC(services); };
    factory.registerScreen(QStringLiteral("TankVC"), make);
    factory.registerScreen(QStringLiteral("TankVC_iPad"), make);
}

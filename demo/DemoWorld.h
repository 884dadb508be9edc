#pragma once

#include "DemoVehicles.h"

#include <QtGlobal>

namespace demo {

// The whole generated game world of one seed.
class World
{
public:
    World(quint64 seed, int vehicleCount);

    quint64 seed() const { return m_seed; }
    const VehicleWorld &vehicles() const { return m_vehicles; }

private:
    quint64 m_seed;
    VehicleWorld m_vehicles;
};

} // namespace demo

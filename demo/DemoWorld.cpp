#include "DemoWorld.h"

namespace demo {

World::World(quint64 seed, int vehicleCount) : m_seed(seed), m_vehicles(seed, vehicleCount) {}

} // namespace demo

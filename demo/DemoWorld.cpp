/*
 * Builds the three parts of a world from one seed.
 */
#include "DemoWorld.h"

namespace demo {

World::World(quint64 seed, int vehicleCount)
    : m_seed(seed), m_vehicles(seed, vehicleCount), m_community(seed, m_vehicles), m_content(seed)
{
}

} // namespace demo

/*
 * Bundles the vehicles, community and content built from one seed.
 */
#pragma once

#include "DemoCommunity.h"
#include "DemoContent.h"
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
    const CommunityWorld &community() const { return m_community; }
    const ContentWorld &content() const { return m_content; }

private:
    quint64 m_seed;
    // Declared before m_community: members are built in declaration order, and the community's
    // constructor takes this object.
    VehicleWorld m_vehicles;
    CommunityWorld m_community;
    ContentWorld m_content;
};

} // namespace demo

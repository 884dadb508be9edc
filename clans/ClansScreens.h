#pragma once

#include "services/AreaDescriptor.h"

class ScreenFactory;

// Registers the clan search "ClanSearchScreen" (the Clans tab) and the clan details "ClanScreen".
void registerClansScreens(ScreenFactory &factory);

// The area's descriptor: its screens.
extern const AreaDescriptor clansArea;

#pragma once

#include "services/AreaDescriptor.h"

class ScreenFactory;

// "PlayerSearchScreen" (the Players tab) and "PlayerProfileScreen" (a player's profile).
void registerPlayersScreens(ScreenFactory &factory);

// The area's descriptor: its screens.
extern const AreaDescriptor playersArea;

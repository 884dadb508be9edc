#pragma once

class ScreenFactory;

// "PlayerSearchScreen" (the Players tab) and "PlayerProfileScreen" (a player's profile).
void registerPlayersScreens(ScreenFactory &factory);

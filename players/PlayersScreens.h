#pragma once

class ScreenFactory;

// "PlayerSearchVC" (the Players tab) and "PlayerVC" (a player's profile).
void registerPlayersScreens(ScreenFactory &factory);

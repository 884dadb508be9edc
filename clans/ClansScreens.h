#pragma once

class ScreenFactory;

// Registers the clan search "ClanSearchScreen" (the Clans tab) and the clan details "ClanScreen".
void registerClansScreens(ScreenFactory &factory);

#pragma once

class ScreenFactory;

// Registers the clan search "ClanVC" (the Clans tab) and the clan details "ClanVC2".
void registerClansScreens(ScreenFactory &factory);

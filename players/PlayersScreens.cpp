#include "PlayersScreens.h"

#include "PlayerSearchScreen.h"
#include "PlayerProfileScreen.h"

#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerPlayersScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"PlayerSearchScreen"_s,
                           [](Services &services) -> Screen * { return new PlayerSearchScreen(services); });
    factory.registerScreen(u"PlayerProfileScreen"_s,
                           [](Services &services) -> Screen * { return new PlayerProfileScreen(services); });
}

const AreaDescriptor playersArea{"players", registerPlayersScreens};

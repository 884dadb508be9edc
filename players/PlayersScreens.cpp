/*
 * Registers two player screens with the factory by name, each with a lambda that builds a new
 * screen from the services passed to it.
 */
#include "PlayersScreens.h"

#include "PlayerSearchVC.h"
#include "PlayerVC.h"

#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerPlayersScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"PlayerSearchVC"_s,
                           [](Services &services) -> Screen * { return new PlayerSearchVC(services); });
    factory.registerScreen(u"PlayerVC"_s,
                           [](Services &services) -> Screen * { return new PlayerVC(services); });
}

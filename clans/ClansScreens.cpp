#include "ClansScreens.h"

#include "ClanSearchScreen.h"
#include "ClanScreen.h"
#include "services/ScreenFactory.h"

void registerClansScreens(ScreenFactory &factory)
{
    factory.registerScreen(QStringLiteral("ClanSearchScreen"), [](Services &s) -> Screen * { return new ClanSearchScreen(s); });
    factory.registerScreen(QStringLiteral("ClanScreen"), [](Services &s) -> Screen * { return new ClanScreen(s); });
}

const AreaDescriptor clansArea{"clans", registerClansScreens};

/*
 * Hands the factory one creator function per clan screen, each returning a new screen built on the
 * Services passed in.
 */
#include "ClansScreens.h"

#include "ClanVC.h"
#include "ClanVC2.h"
#include "services/ScreenFactory.h"

void registerClansScreens(ScreenFactory &factory)
{
    factory.registerScreen(QStringLiteral("ClanVC"), [](Services &s) -> Screen * { return new ClanVC(s); });
    factory.registerScreen(QStringLiteral("ClanVC2"), [](Services &s) -> Screen * { return new ClanVC2(s); });
}

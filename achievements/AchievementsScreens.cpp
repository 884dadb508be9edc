/*
 * Gives the factory a creator for each achievement screen; the names must match the strings passed
 * to create when a detail is opened.
 */
#include "AchievementsScreens.h"

#include "AchiementsVC2.h"
#include "RootAchiementsVC.h"

#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerAchievementsScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"RootAchiementsVC"_s,
                           [](Services &services) -> Screen * { return new RootAchiementsVC(services); });
    factory.registerScreen(u"AchiementsVC2"_s,
                           [](Services &services) -> Screen * { return new AchiementsVC2(services); });
}

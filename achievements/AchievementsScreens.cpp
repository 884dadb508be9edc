#include "AchievementsScreens.h"

#include "AchievementDetailScreen.h"
#include "AchievementListScreen.h"

#include "services/ScreenFactory.h"

using namespace Qt::StringLiterals;

void registerAchievementsScreens(ScreenFactory &factory)
{
    factory.registerScreen(u"AchievementListScreen"_s,
                           [](Services &services) -> Screen * { return new AchievementListScreen(services); });
    factory.registerScreen(u"AchievementDetailScreen"_s,
                           [](Services &services) -> Screen * { return new AchievementDetailScreen(services); });
}

const AreaDescriptor achievementsArea{"achievements", registerAchievementsScreens};
